#!/usr/bin/env python3
"""Writes data/paper.cfg (code page 932, CR LF) from the label-sheet table labels.tsv.

    python3 tools/labels/gen_paper_cfg.py [path/to/labels.tsv]

Default input: ../shared/data/labels/labels.tsv beside the repository. One block of ten lines per
label: "*" maker "," title, then orientation, width, height, top, bottom, left, right, columns and
rows, each followed by "'". The user's own section ("オリジナル") starts empty.
"""
import csv
import pathlib
import sys

root = pathlib.Path(__file__).resolve().parents[2]
source = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root.parent / "shared/data/labels/labels.tsv"
fields = ["orientation", "width", "height", "top", "bottom", "left", "right", "columns", "rows"]
lines = []
with open(source, encoding="utf-8", newline="") as f:
    for row in csv.DictReader(f, delimiter="\t"):
        lines.append("*" + row["maker"] + "," + row["title"])
        lines += [row[k] + "'" for k in fields]
(root / "data/paper.cfg").write_bytes("".join(l + "\r\n" for l in lines).encode("cp932"))

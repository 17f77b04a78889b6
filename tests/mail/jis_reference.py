#!/usr/bin/env python3
"""Random JIS X 0208 texts with ASCII runs, printed as 'shift-jis-hex iso-2022-jp-hex' lines.

The ISO-2022-JP side comes from Python's own codec, so the converter's arithmetic is checked
against an independent implementation. Usage: jis_reference.py COUNT SEED
"""
import random
import sys


def random_jis_char(rng):
    # Rows 1-84 of JIS X 0208; cells that hold no character are skipped by trying again.
    while True:
        row = rng.randint(0x21, 0x74)
        cell = rng.randint(0x21, 0x7E)
        try:
            return bytes([0x1B, 0x24, 0x42, row, cell, 0x1B, 0x28, 0x42]).decode("iso2022_jp")
        except UnicodeDecodeError:
            continue


def random_text(rng):
    parts = []
    for _ in range(rng.randint(1, 6)):
        if rng.random() < 0.6:
            parts.append("".join(random_jis_char(rng) for _ in range(rng.randint(1, 8))))
        else:
            parts.append("".join(rng.choice("abcXYZ019 .,@<>[]\r\n") for _ in range(rng.randint(1, 5))))
    return "".join(parts)


def main():
    count, seed = int(sys.argv[1]), int(sys.argv[2])
    rng = random.Random(seed)
    for _ in range(count):
        text = random_text(rng)
        # shift_jis, not cp932: the two map a few JIS characters (WAVE DASH and others) to
        # different code points, and iso2022_jp follows the JIS mapping.
        print(text.encode("shift_jis").hex(), text.encode("iso2022_jp").hex())


if __name__ == "__main__":
    main()

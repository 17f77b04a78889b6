#!/usr/bin/env python3
"""tools/make-zip-update on a few records in KEN_ALL.CSV's form: joined towns, the notes Japan Post
uses, building floors, and the two files the update server serves; then its output served by
Python's own static server (python3 -m http.server) to zorvane-cli update-zip, as the README tells
a user to serve a private dictionary."""
import os
import re
import subprocess
import sys
import tempfile

TOOL = sys.argv[1]
CLI = sys.argv[2] if len(sys.argv) > 2 else None
RECORDS = [
    ("0600000", "北海道", "札幌市中央区", "以下に掲載がない場合"),
    ("0640941", "北海道", "札幌市中央区", "旭ケ丘"),
    ("0600042", "北海道", "札幌市中央区", "大通西（１～１９丁目）"),
    ("0660005", "北海道", "千歳市", "協和（８８－２、２７１－１０、３４３－２、"),
    ("0660005", "北海道", "千歳市", "４０４－１、４２７－３番地）"),
    ("1006890", "東京都", "千代田区", "大手町ＪＡビル（地階・階層不明）"),
    ("1006801", "東京都", "千代田区", "大手町ＪＡビル（１階）"),
    ("1000301", "東京都", "利島村", "利島村一円"),
    ("4530000", "愛知県", "名古屋市中村区", "名古屋市中村区の次に番地がくる場合"),
]
EXPECTED = [
    "0600000,北海道札幌市中央区", "0640941,北海道札幌市中央区旭ケ丘", "0600042,北海道札幌市中央区大通西",
    "0660005,北海道千歳市協和", "1006890,東京都千代田区大手町ＪＡビル", "1006801,東京都千代田区大手町ＪＡビル１階",
    "1000301,東京都利島村", "4530000,愛知県名古屋市中村区",
]

with tempfile.TemporaryDirectory() as tmp:
    csv_path = os.path.join(tmp, "KEN_ALL.CSV")
    with open(csv_path, "wb") as f:
        for code, pref, city, town in RECORDS:
            f.write(f'01101,"{code[:3]}  ","{code}","ｶﾅ","ｶﾅ","ｶﾅ","{pref}","{city}","{town}",0,0,0,0,0,0\r\n'
                    .encode("cp932"))
    subprocess.run([sys.executable, TOOL, csv_path, tmp, "--version", "20251031", "--text", "2025年10月31日版"],
                   check=True, stdout=subprocess.DEVNULL)
    folder = os.path.join(tmp, "liveupdate", "zipcode")
    with open(os.path.join(folder, "zip.dat"), "rb") as f:
        got = f.read()
    assert got == "".join(l + "\r\n" for l in EXPECTED).encode("cp932"), got.decode("cp932")
    with open(os.path.join(folder, "version.txt"), "rb") as f:
        version = f.read()
    assert version == "20251031\r\n2025年10月31日版\r\n".encode("cp932"), version
    # The same line ends as the installed version file.
    with open(os.path.join(os.path.dirname(os.path.abspath(TOOL)), "..", "data", "zip", "version.txt"), "rb") as f:
        installed = f.read()
    assert installed.endswith(b"\r\n") and installed.count(b"\r\n") == installed.count(b"\n"), installed
    # A version file the program would refuse is never written.
    for bad in (["--version", "2025-10-31"], ["--version", "1" * 33], ["--text", " "]):
        run = subprocess.run([sys.executable, TOOL, csv_path, os.path.join(tmp, "bad")] + bad,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        assert run.returncode != 0 and not os.path.exists(os.path.join(tmp, "bad")), (bad, run.stderr)
    if CLI:
        # A plain static server sends the length, so only the dictionary's size stands in the way:
        # eight lines are far below nine tenths of the installed dictionary.
        server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                                   "--directory", tmp], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  text=True)
        try:
            port = re.search(r"port (\d+)", server.stdout.readline()).group(1)
            env = dict(os.environ, ZORVANE_DATA_DIR=os.path.join(tmp, "data"))
            update = [CLI, "update-zip", "--url", "http://127.0.0.1:" + port, "--yes"]
            refused = subprocess.run(update, env=env, capture_output=True, text=True)
            local = os.path.join(tmp, "data", "zip")
            with open(os.path.join(local, "zip.dat"), "rb") as f:
                national = f.read()
            assert refused.returncode == 1, refused
            assert "90% に足りません（サーバの辞書 8 行、使用中の辞書 " in refused.stderr, refused.stderr
            # Left as installed.
            with open(os.path.join(os.path.dirname(os.path.abspath(TOOL)), "..", "data", "zip", "zip.dat"),
                      "rb") as f:
                assert national == f.read()
            taken = subprocess.run(update + ["--allow-smaller"], env=env, capture_output=True, text=True)
            assert taken.returncode == 0, taken
            assert "更新しました。" in taken.stdout, taken.stdout
            for name, expected in (("zip.dat", got), ("version.txt", version)):
                with open(os.path.join(local, name), "rb") as f:
                    assert f.read() == expected, name
        finally:
            server.terminate()
            server.wait()

print("1 passed, 0 failed")

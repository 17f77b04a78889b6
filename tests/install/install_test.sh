#!/usr/bin/env bash
# Installs the built tree into a temporary prefix, moves that installation elsewhere and starts the
# installed programs there: zorvane-cli dump on the installed sample book and zorvane with
# --screenshot. They find their library through their RUNPATH ($ORIGIN/../lib) and their data
# beside their bin folder; no path of the build or source tree is written into any installed file.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# --strip: the debugging information names the source files, which an installation does not need.
cmake --install "$build" --prefix "$tmp/first" --strip >/dev/null
mv "$tmp/first" "$tmp/moved"
prefix=$tmp/moved

for f in bin/zorvane bin/zorvane-cli lib/libkestrune.so share/zorvane/zip/zip.dat \
  share/zorvane/sample/sample.ZVN share/applications/zorvane.desktop \
  share/icons/hicolor/256x256/apps/zorvane.png share/man/man1/zorvane-cli.1; do
  [[ -e $prefix/$f ]] || fail "not installed: $f"
done
soname=$(readelf -d "$prefix/lib/libkestrune.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[[ $soname == libkestrune.so.1 ]] || fail "soname of libkestrune.so: '$soname'"
if grep -rlF -e "$build" -e "$source" "$prefix"; then
  fail "the files above name the build or source tree"
fi
loaded=$(ldd "$prefix/bin/zorvane-cli" | sed -n 's/.*libkestrune.so.1 => \(.*\) (.*/\1/p')
[[ -n $loaded && $(realpath "$loaded") == $(realpath "$prefix/lib/libkestrune.so.1") ]] ||
  fail "zorvane-cli does not load the installed libkestrune but '$loaded'"

# zip, barcode, build and update-zip start without Qt and libcurl; the commands that need them
# open their module or libcurl when they run.
if ldd "$prefix/bin/zorvane-cli" | grep -E 'libQt6|libcurl'; then
  fail "zorvane-cli loads the libraries above at every start"
fi

# Every command of the help has its entry in the manual page.
"$prefix/bin/zorvane-cli" help >"$tmp/help.txt"
for command in $(sed -n 's/^  zorvane-cli \([a-z-]*\) .*/\1/p' "$tmp/help.txt"); do
  # roff writes every hyphen as "\-", also in a command's name (print-address).
  grep -qxF ".B zorvane\-cli ${command//-/\\-}" "$prefix/share/man/man1/zorvane-cli.1" ||
    fail "no manual entry for $command"
done

export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime
export ZORVANE_DATA_DIR=$tmp/data QT_QPA_PLATFORM=offscreen ZORVANE_MESSAGES=stderr LC_ALL=C.UTF-8
mkdir -m 700 "$tmp/runtime"

"$prefix/bin/zorvane-cli" dump "$prefix/share/zorvane/sample/sample.ZVN" >"$tmp/book.json" ||
  fail "zorvane-cli dump of the installed sample book"
records=$(python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["records"]))' "$tmp/book.json")
[[ $records == 21 ]] || fail "the sample book dumped with $records records"

# The new data folder is seeded from this installation's share/zorvane.
echo "from the moved installation" >"$prefix/share/zorvane/installed-here.txt"
"$prefix/bin/zorvane" "$prefix/share/zorvane/sample/sample.ZVN" --screenshot "$tmp/window.png" ||
  fail "zorvane --screenshot"
[[ $(head -c 8 "$tmp/window.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
  fail "the screenshot is no PNG file"
[[ -f $tmp/data/installed-here.txt && -f $tmp/data/category_1.dat ]] ||
  fail "the data folder was not seeded from the installation"
echo "install: the installed programs run from a moved installation"

#!/usr/bin/env bash
# scripts/check-format passes a formatted tree, fails on an unformatted file and names it, and
# leaves the generated barcode tables alone.
set -euo pipefail
script=$1
repo=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
cp "$repo/.clang-format" "$tmp/"
mkdir -p "$tmp/src/barcode" "$tmp/tests" "$tmp/bench"
printf 'int f() {\n    return 1;\n}\n' >"$tmp/src/good.cpp"
printf 'int   g( ){return 2;}\n' >"$tmp/src/barcode/KestruneTables.cpp"
"$script" "$tmp" >/dev/null || fail "a formatted tree was refused"

printf 'int   h( ){return 3;}\n' >"$tmp/tests/bad.h"
if out=$("$script" "$tmp" 2>&1); then
  fail "an unformatted header passed"
fi
grep -q "not formatted: tests/bad.h" <<<"$out" || fail "the unformatted file is not named: $out"
grep -q "good.cpp\|KestruneTables" <<<"$out" && fail "a file that is fine was named: $out"
echo "check-format: a formatted tree passes, an unformatted file is named"

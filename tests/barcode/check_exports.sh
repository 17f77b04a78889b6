#!/bin/sh
# Usage: check_exports.sh LIBRARY
set -eu
lib=$1
symbols=$(nm -D --defined-only "$lib" | awk '{print $NF}' | sort)
if [ "$symbols" != "GetCBarString" ]; then
  echo "exported symbols other than GetCBarString:" >&2
  echo "$symbols" >&2
  exit 1
fi
needed=$(readelf -d "$lib" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for n in $needed; do
  case $n in
    libc.so.*|libstdc++.so.*|libgcc_s.so.*|libm.so.*) ;;
    *) echo "unexpected dependency: $n" >&2; exit 1 ;;
  esac
done

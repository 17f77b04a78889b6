#!/bin/sh
# The layers test on a small tree of its own: a clean one passes, and each kind of fault is named.
# usage: check_layers_test.sh PYTHON3 CHECK_LAYERS QT_INCLUDE_DIR
set -eu
python=$1 check=$2 qt=$3
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/low" "$tree/src/high"
cat >"$tree/src/CMakeLists.txt" <<'LAYERS'
#   layer Qt-free: low
#   layer Widgets: high
LAYERS
echo 'add_library(zorvane_low STATIC low.cpp low.h)' >"$tree/src/low/CMakeLists.txt"
printf '#include "low.h"\n' >"$tree/src/low/low.cpp"
: >"$tree/src/low/low.h"
printf 'add_library(zorvane_high STATIC high.cpp high.h)\ntarget_link_libraries(zorvane_high PUBLIC zorvane_low Qt6::Widgets)\n' \
  >"$tree/src/high/CMakeLists.txt"
printf '#include "low.h"\n#include <QWidget>\n' >"$tree/src/high/high.cpp"
: >"$tree/src/high/high.h"
"$python" "$check" "$tree" "$qt" >/dev/null || { echo "a clean tree was refused"; exit 1; }

printf '#include "low.h"\n#include "high.h"\n#include <QString>\n' >"$tree/src/low/low.cpp"
printf 'add_library(zorvane_low STATIC low.cpp low.h)\ntarget_link_libraries(zorvane_low PUBLIC zorvane_high Qt6::Core)\n' \
  >"$tree/src/low/CMakeLists.txt"
if "$python" "$check" "$tree" "$qt" >"$tree/out"; then
  echo "faults passed unnoticed"; exit 1
fi
status=0
for fault in \
  'src/low/low.cpp:2: includes high.h of src/high, a higher layer than src/low' \
  'src/low/low.cpp:3: includes <QString> (Qt Core) in src/low, a Qt-free layer' \
  'src/low/CMakeLists.txt: zorvane_low links zorvane_high of src/high, a higher layer' \
  'src/low/CMakeLists.txt: zorvane_low links Qt6::Core in a Qt-free layer'; do
  grep -qxF "$fault" "$tree/out" || { echo "not named: $fault"; status=1; }
done
[ "$status" = 0 ] || cat "$tree/out"
exit "$status"

#!/usr/bin/env bash
# Builds the benchmark in release mode in its own folder (build-bench/, or
# $BENCH_BUILD_DIR) and runs it on generated meets. Parameters go to the program:
#   --runs N            runs per operation and per floor (median; default 5)
#   --factors 0.5,1,2   size factors whose times give the growth exponent
#   --main 1            size factor of the figures table
#   --only open,seed,sort,html,dsv,entrylist,import,reimport
#   --messages          the messages the operations would have shown
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export BUILD_DIR="${BENCH_BUILD_DIR:-$ROOT/build-bench}"
export BUILD_TYPE=Release
source "$ROOT/tools/setup.sh"
install_missing_packages
configure_and_build wellar_bench
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$BUILD_DIR/CMakeCache.txt"; then
  echo "$BUILD_DIR ist kein Release-Build; bitte einen eigenen Ordner über BENCH_BUILD_DIR angeben." >&2
  exit 1
fi
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
exec "$BUILD_DIR/tools/bench/wellar_bench" "$@"

#!/usr/bin/env bash
# Takes the screenshots of the manual anew (resources/Handbuch/Bilder) from Wellar's
# own windows on a virtual screen. Run it after a dialog of the manual changed:
#   tools/handbuch-bilder.sh [build folder]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BAU="${1:-$ROOT/build}"
cmake --build "$BAU" -j"${BUILD_JOBS:-3}" --target handbuch_bilder
ZIEL="$ROOT/resources/Handbuch/Bilder"
mkdir -p "$ZIEL"
if [ -n "${DISPLAY:-}" ] || ! command -v xvfb-run >/dev/null; then
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$BAU/tools/handbuch/handbuch_bilder" "$ZIEL"
else
    xvfb-run -a -s "-screen 0 1600x900x24" env QT_QPA_PLATFORM=xcb "$BAU/tools/handbuch/handbuch_bilder" "$ZIEL"
fi
ls -l "$ZIEL"

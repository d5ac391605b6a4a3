#!/usr/bin/env bash
# Draws the pictures of the view-size folders (resources/640 ... resources/1600) anew.
# The pictures are kept in the repository; run this after changing tools/bilder/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BAU="$(mktemp -d)"
trap 'rm -rf "$BAU"' EXIT
cmake -S "$ROOT/tools/bilder" -B "$BAU" -G Ninja >/dev/null
cmake --build "$BAU" >/dev/null
QT_QPA_PLATFORM=offscreen "$BAU/wellar_bilder" "$ROOT/resources"
echo "Bilder geschrieben nach $ROOT/resources"

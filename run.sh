#!/usr/bin/env bash
# Installs what is missing, builds Wellar and starts it.
# Parameters are passed to Wellar ("VM", "BETA").
# "./run.sh sulvano [Sulvano.ini] [connect]" starts the live ticker instead.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/tools/setup.sh"
install_missing_packages

PROGRAMM=wellar ZIEL="$BUILD_DIR/src/app/wellar"
case "${1:-}" in
  sulvano) PROGRAMM=sulvano ZIEL="$BUILD_DIR/src/sulvano/sulvano"; shift ;;
esac

# Only the program and what it needs; ./test.sh builds the tests.
configure_and_build "$PROGRAMM"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Wellar ist gebaut, aber es gibt keinen Bildschirm (DISPLAY und WAYLAND_DISPLAY sind leer)."
  echo "Starten Sie Wellar auf dem Desktop oder mit einem virtuellen Bildschirm:"
  echo "  xvfb-run -s \"-screen 0 1600x900x24\" ./run.sh"
  exit 1
fi

echo "Programmordner: ${WELLAR_HOME:-$HOME/.local/share/wellar}"
exec "$ZIEL" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds Wellar and starts it.
# Parameters are passed to Wellar ("VM", "BETA").
# "./run.sh sulvano [Sulvano.ini] [connect]" starts the live ticker instead.
# "./run.sh kestrov" starts the heat display in the program folder;
# "./run.sh nuvoret [data folder]" the message program (default: the program folder).
# "./run.sh dovrak [-n] [ltDebug]" the timing console program;
# "./run.sh lormida <meet folder>" the victory ceremony display of a meet.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/tools/setup.sh"
install_missing_packages

PROGRAMM=wellar ZIEL="$BUILD_DIR/src/app/wellar" ZIELE=programme
if [ "${1:-}" = lormida ] && [ -z "${2:-}" ]; then
  echo "Aufruf: ./run.sh lormida <Veranstaltungsordner>" >&2
  exit 2
fi
case "${1:-}" in
  sulvano) PROGRAMM=sulvano ZIEL="$BUILD_DIR/src/sulvano/sulvano" ZIELE=sulvano; shift ;;
  kestrov|nuvoret|dovrak|lormida) PROGRAMM="$1" ZIEL="$BUILD_DIR/src/app/$1" ZIELE="$1"; shift ;;
esac

# Only the programs and what they need (Wellar starts the helper programs itself);
# ./test.sh builds the tests.
configure_and_build $ZIELE

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "$PROGRAMM ist gebaut, aber es gibt keinen Bildschirm (DISPLAY und WAYLAND_DISPLAY sind leer)."
  echo "Starten Sie Wellar auf dem Desktop oder mit einem virtuellen Bildschirm:"
  echo "  xvfb-run -s \"-screen 0 1600x900x24\" ./run.sh"
  exit 1
fi

PROGRAMMORDNER="${WELLAR_HOME:-$HOME/.local/share/wellar}"
echo "Programmordner: $PROGRAMMORDNER"
case "$PROGRAMM" in
  # Wellar starts the display in its program folder, where it reads Kestrov.dat.
  kestrov) mkdir -p "$PROGRAMMORDNER" && cd "$PROGRAMMORDNER" && exec "$ZIEL" ;;
  nuvoret) exec "$ZIEL" "${1:-$PROGRAMMORDNER/}" ;;
  # The ceremony control starts it with the hand-over file of the meet folder.
  lormida) exec "$ZIEL" "${1%/}/akt_Siegerehrung.dat" ;;
esac
exec "$ZIEL" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$ROOT/tools/setup.sh"
install_missing_packages
# The tests run on the Qt platform the caller gives (xcb on an Xvfb screen), else
# offscreen; every test entry takes it from the build configuration.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
TEST_QPA="$QT_QPA_PLATFORM" configure_and_build
trap stop_test_servers EXIT
start_mariadb || echo "Der MariaDB-Testserver konnte nicht gestartet werden; die Datenbanktests schlagen fehl." >&2
start_upload_servers || echo "Die Upload-Testserver (FTP, SFTP, HTTP) konnten nicht gestartet werden; die Upload-Tests schlagen fehl." >&2
start_smtp_server || echo "Der SMTP-Testserver konnte nicht gestartet werden; die Mail-Tests schlagen fehl." >&2
choose_test_temp_folder
cd "$BUILD_DIR"
TMPDIR="$TESTS_TMPDIR" ctest -j "${TEST_JOBS:-$(nproc)}" --output-on-failure --timeout 900 "$@"

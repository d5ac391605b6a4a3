#!/usr/bin/env bash
# Installs the missing Debian packages of tools/packages.txt and builds the project.
# Sourced by run.sh and test.sh; exits on any failure.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

install_missing_packages() {
  local wanted missing=()
  mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$ROOT/tools/packages.txt")
  for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installiere fehlende Pakete: ${missing[*]}"
  local SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q || true
  $SUDO apt-get install -y -q -o DPkg::Lock::Timeout=600 --no-install-recommends "${missing[@]}"
}

# Configures the build folder once and builds the given targets (all by default).
configure_and_build() {
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}"
  fi
  if [ $# -gt 0 ]; then
    cmake --build "$BUILD_DIR" -j "$(nproc)" --target "$@"
  else
    cmake --build "$BUILD_DIR" -j "$(nproc)"
  fi
}

# Servers that the tests need: each start function adds its process and folder here;
# test.sh stops them all in its EXIT trap.
TEST_SERVER_PIDS=()
TEST_SERVER_DIRS=()
stop_test_servers() {
  local pid
  for pid in "${TEST_SERVER_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${TEST_SERVER_PIDS[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  [ ${#TEST_SERVER_DIRS[@]} -eq 0 ] || rm -rf "${TEST_SERVER_DIRS[@]}"
}

# A throwaway MariaDB on 127.0.0.1 with its own port, socket and data folder (copied
# from a template that is made once per server version in the build folder); the
# tests find it in LIVEDB_TEST_HOST, _PORT, _USER and _PASSWORD.
start_mariadb() {
  local dir tpl pw port pid i
  dir="$(mktemp -d "${TMPDIR:-/tmp}/wellar-mariadb.XXXXXX")"
  TEST_SERVER_DIRS+=("$dir")
  local opts=(--no-defaults --skip-name-resolve --innodb-buffer-pool-size=32M --innodb-log-file-size=8M
    --innodb-flush-log-at-trx-commit=0 --innodb-doublewrite=0)
  [ "$(id -u)" -ne 0 ] || opts+=(--user=root)
  tpl="$BUILD_DIR/mariadb-vorlage-$(mariadbd --version | md5sum | cut -c1-8)"
  if [ ! -d "$tpl" ]; then
    (flock 9; [ -d "$tpl" ] || { mariadb-install-db "${opts[@]}" --datadir="$tpl.neu" --skip-test-db \
      --auth-root-authentication-method=normal >"$dir/install.log" 2>&1 && mv "$tpl.neu" "$tpl"; }) 9>"$tpl.lock"
  fi
  cp -a "$tpl" "$dir/data" || return 1
  for _ in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 40000))
    mariadbd "${opts[@]}" --datadir="$dir/data" --socket="$dir/sock" --pid-file="$dir/pid" --port="$port" \
      --bind-address=127.0.0.1 --log-error="$dir/error.log" >/dev/null 2>&1 & pid=$!
    for i in $(seq 200); do
      mariadb-admin --no-defaults -uroot --socket="$dir/sock" ping >/dev/null 2>&1 && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then TEST_SERVER_PIDS+=("$pid"); break; fi
    pid=""
  done
  [ -n "$pid" ] || { tail -5 "$dir/error.log" >&2; return 1; }
  pw="t$RANDOM$RANDOM$RANDOM"
  mariadb --no-defaults -uroot --socket="$dir/sock" -e "CREATE USER 'wellar_test'@'127.0.0.1' IDENTIFIED BY '$pw';
    GRANT ALL PRIVILEGES ON *.* TO 'wellar_test'@'127.0.0.1';" || return 1
  export LIVEDB_TEST_HOST=127.0.0.1 LIVEDB_TEST_PORT="$port" LIVEDB_TEST_USER=wellar_test LIVEDB_TEST_PASSWORD="$pw"
}

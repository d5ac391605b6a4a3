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
    # Files compiled with a precompiled header are cached only with this setting;
    # without it ccache compiles each of them anew.
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
  fi
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" \
      ${TEST_QPA:+-DWELLAR_TEST_QPA="$TEST_QPA"}
  elif [ -n "${TEST_QPA:-}" ] && ! grep -qxF "WELLAR_TEST_QPA:STRING=$TEST_QPA" "$BUILD_DIR/CMakeCache.txt"; then
    # The tests' platform changed since the last run (xcb under Xvfb, offscreen again).
    cmake -S "$ROOT" -B "$BUILD_DIR" -DWELLAR_TEST_QPA="$TEST_QPA"
  fi
  if [ $# -gt 0 ]; then
    cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-$(nproc)}" --target "$@"
  else
    cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-$(nproc)}"
  fi
}

# Sets TESTS_TMPDIR, the folder for the tests' temporary files: a new folder on the
# tmpfs /dev/shm when it has room, else the usual one. The tests replace many small
# files atomically, each flushed to disk; on a tmpfs the flushes cost nothing and
# the suite runs several times faster, most of all on a loaded machine. The folder
# goes with stop_test_servers.
choose_test_temp_folder() {
  local frei dir
  TESTS_TMPDIR="${TMPDIR:-/tmp}"
  frei="$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 {print $4}')"
  [ -n "$frei" ] && [ "$frei" -ge $((2 * 1024 * 1024)) ] || return 0
  dir="$(mktemp -d /dev/shm/wellar-tests.XXXXXX 2>/dev/null)" || return 0
  TEST_SERVER_DIRS+=("$dir")
  TESTS_TMPDIR="$dir"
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

# Upload test servers on 127.0.0.1 for one local test user (created once, a fresh
# password per run): vsftpd (active mode, ASCII uploads, TLS offered with a per-run
# certificate), sshd for SFTP (per-run host and user keys) and a plain HTTP server
# over a temporary folder. The tests find them in UPLOAD_TEST_* variables.
UPLOAD_TEST_USER=wellarupload
upload_test_port() {
  local p
  for _ in $(seq 20); do
    p=$((20000 + RANDOM % 40000))
    (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null || { echo "$p"; return 0; }
  done
  return 1
}
start_upload_servers() {
  local dir pw pid fport sport hport i
  [ "$(id -u)" -eq 0 ] || { echo "Die Upload-Testserver brauchen root-Rechte." >&2; return 1; }
  dir="$(mktemp -d "${TMPDIR:-/tmp}/wellar-upload.XXXXXX")" && chmod 755 "$dir"
  TEST_SERVER_DIRS+=("$dir")
  id "$UPLOAD_TEST_USER" >/dev/null 2>&1 || useradd -m -s /bin/sh "$UPLOAD_TEST_USER" || return 1
  # One password per machine, kept readable by root only: test runs of two checkouts
  # at once would otherwise lock each other out by setting a new one.
  local pwfile="${XDG_CACHE_HOME:-$HOME/.cache}/wellar-upload-test.pw"
  mkdir -p "$(dirname "$pwfile")"
  (
    flock 9
    if [ ! -s "$pwfile" ]; then
      (umask 077; od -An -N12 -tx1 /dev/urandom | tr -d ' \n' | sed 's/^/u/' >"$pwfile.neu") && mv "$pwfile.neu" "$pwfile"
    fi
    # Setting the same password again leaves a run of another checkout undisturbed.
    echo "$UPLOAD_TEST_USER:$(cat "$pwfile")" | chpasswd
  ) 9>"$pwfile.lock" || return 1
  pw="$(cat "$pwfile")"
  local home; home="$(getent passwd "$UPLOAD_TEST_USER" | cut -d: -f6)"

  # FTP / FTPS
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=127.0.0.1" \
    -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" \
    -keyout "$dir/ftp.key" -out "$dir/ftp.crt" >/dev/null 2>&1 || return 1
  mkdir -p "$dir/leer" && chmod 755 "$dir/leer"
  fport="$(upload_test_port)" || return 1
  cat >"$dir/vsftpd.conf" <<CONF
listen=YES
listen_address=127.0.0.1
listen_port=$fport
background=NO
anonymous_enable=NO
local_enable=YES
write_enable=YES
local_umask=022
ascii_upload_enable=YES
port_enable=YES
connect_from_port_20=NO
pasv_enable=YES
ssl_enable=YES
force_local_logins_ssl=NO
force_local_data_ssl=NO
require_ssl_reuse=NO
rsa_cert_file=$dir/ftp.crt
rsa_private_key_file=$dir/ftp.key
secure_chroot_dir=$dir/leer
pam_service_name=vsftpd
seccomp_sandbox=NO
isolate=NO
isolate_network=NO
xferlog_enable=YES
delay_failed_login=0
xferlog_std_format=YES
xferlog_file=$dir/xferlog
CONF
  /usr/sbin/vsftpd "$dir/vsftpd.conf" >"$dir/vsftpd.out" 2>&1 & pid=$!
  TEST_SERVER_PIDS+=("$pid")

  # SFTP
  mkdir -p /run/sshd && chmod 755 /run/sshd
  ssh-keygen -q -t ed25519 -N '' -f "$dir/host_ed25519" || return 1
  ssh-keygen -q -t ed25519 -N '' -f "$dir/anderer_host" || return 1
  ssh-keygen -q -t ed25519 -N '' -f "$dir/user_key" || return 1
  cp "$dir/user_key.pub" "$dir/authorized_keys" && chmod 644 "$dir/authorized_keys"
  sport="$(upload_test_port)" || return 1
  cat >"$dir/sshd_config" <<CONF
ListenAddress 127.0.0.1
Port $sport
HostKey $dir/host_ed25519
PidFile $dir/sshd.pid
AuthorizedKeysFile $dir/authorized_keys
StrictModes no
UsePAM no
PasswordAuthentication yes
KbdInteractiveAuthentication no
PubkeyAuthentication yes
PermitRootLogin no
AllowUsers $UPLOAD_TEST_USER
Subsystem sftp internal-sftp
CONF
  /usr/sbin/sshd -D -f "$dir/sshd_config" -E "$dir/sshd.log" & pid=$!
  TEST_SERVER_PIDS+=("$pid")

  # HTTP
  mkdir -p "$dir/http"
  hport="$(upload_test_port)" || return 1
  python3 -m http.server --bind 127.0.0.1 --directory "$dir/http" "$hport" >"$dir/http.log" 2>&1 & pid=$!
  TEST_SERVER_PIDS+=("$pid")

  # Ready when each answers.
  for i in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$fport") 2>/dev/null && \
    ssh -q -i "$dir/user_key" -p "$sport" -o BatchMode=yes -o StrictHostKeyChecking=no \
      -o UserKnownHostsFile=/dev/null "$UPLOAD_TEST_USER@127.0.0.1" true 2>/dev/null && \
    (exec 3<>"/dev/tcp/127.0.0.1/$hport") 2>/dev/null && break
    sleep 0.1
  done
  [ "$i" -lt 100 ] || { cat "$dir"/*.log "$dir/vsftpd.out" >&2 2>/dev/null; return 1; }
  export UPLOAD_TEST_USER UPLOAD_TEST_PASSWORD="$pw" UPLOAD_TEST_HOME="$home" \
    UPLOAD_TEST_FTP_PORT="$fport" UPLOAD_TEST_FTP_CA="$dir/ftp.crt" UPLOAD_TEST_FTP_XFERLOG="$dir/xferlog" \
    UPLOAD_TEST_SFTP_PORT="$sport" UPLOAD_TEST_SFTP_HOSTKEY="$dir/host_ed25519.pub" \
    UPLOAD_TEST_SFTP_OTHERKEY="$dir/anderer_host.pub" \
    UPLOAD_TEST_HTTP_PORT="$hport" UPLOAD_TEST_HTTP_DIR="$dir/http"
}

# SMTP test server on 127.0.0.1 (tools/testserver/smtp_sink.py under Debian's python3,
# which has aiosmtpd): a plain port, a STARTTLS port and an implicit-TLS port with a
# per-run certificate and one test user; each received message is kept as .eml with
# its envelope. The tests find it in SMTP_TEST_* variables.
start_smtp_server() {
  local dir pw pport sport tport pid i
  dir="$(mktemp -d "${TMPDIR:-/tmp}/wellar-smtp.XXXXXX")"
  TEST_SERVER_DIRS+=("$dir")
  mkdir -p "$dir/post"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=127.0.0.1" \
    -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" \
    -keyout "$dir/smtp.key" -out "$dir/smtp.crt" >/dev/null 2>&1 || return 1
  pw="m$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')"
  pport="$(upload_test_port)" && sport="$(upload_test_port)" && tport="$(upload_test_port)" || return 1
  /usr/bin/python3 "$ROOT/tools/testserver/smtp_sink.py" "$dir/post" "$dir/smtp.crt" "$dir/smtp.key" \
    wellarmail "$pw" "$pport" "$sport" "$tport" >"$dir/smtp.log" 2>&1 & pid=$!
  TEST_SERVER_PIDS+=("$pid")
  for i in $(seq 100); do
    grep -q bereit "$dir/smtp.log" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q bereit "$dir/smtp.log" || { cat "$dir/smtp.log" >&2; return 1; }
  export SMTP_TEST_USER=wellarmail SMTP_TEST_PASSWORD="$pw" SMTP_TEST_PLAIN_PORT="$pport" \
    SMTP_TEST_STARTTLS_PORT="$sport" SMTP_TEST_TLS_PORT="$tport" SMTP_TEST_CA="$dir/smtp.crt" \
    SMTP_TEST_DIR="$dir/post"
}

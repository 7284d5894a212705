#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The local web server tiny against python3 -m http.server and lighttpd in the same run:
# a 10 KB page under load (ab -n 20000 -c 8) and a 1 GB file fetched with curl (best of
# three). tiny's peak resident memory is printed; the ratios come last.
# Usage: bench/tinyweb_vs_peers.sh   (PM_BUILD_DIR picks the build folder, default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PM_BUILD_DIR:-$root/build}"
work="${TMPDIR:-/tmp}/pm-tinyweb-bench"
rm -rf "$work"
mkdir -p "$work/site"

need=()
command -v ab >/dev/null || need+=(apache2-utils)
command -v lighttpd >/dev/null || [ -x /usr/sbin/lighttpd ] || need+=(lighttpd)
command -v curl >/dev/null || need+=(curl)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
lighttpd=$(command -v lighttpd || echo /usr/sbin/lighttpd)

cmake --build "$build" --target tiny -j 2 >/dev/null
tiny="$build/bin/tinyweb/tiny"

# The page: 10 KB of HTML; the big file: 1 GB, sparse (the same bytes for every server).
python3 - "$work/site/page.html" <<'PY'
import sys
body = "<p>" + "Lorem ipsum dolor sit amet. " * 20 + "</p>\n"
page = "<!DOCTYPE html><html><head><title>bench</title></head><body>\n"
while len(page) < 10 * 1024 - 20:
    page += body
page = page[:10 * 1024 - 15] + "</body></html>\n"
open(sys.argv[1], "w").write(page)
PY
truncate -s 1G "$work/site/big.bin"

freeport() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
waitport() {
  for _ in $(seq 100); do
    curl -s -o /dev/null "http://127.0.0.1:$1/page.html" && return 0
    sleep 0.1
  done
  echo "nothing answers on port $1" >&2
  return 1
}
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

# tiny: stdin from /dev/null is not watched, so it runs until it is killed.
"$tiny" "$work/site/" 0 </dev/null >"$work/tiny.out" &
tiny_pid=$!; pids+=("$tiny_pid")
for _ in $(seq 100); do grep -q listening "$work/tiny.out" && break; sleep 0.05; done
tiny_port=$(sed -n 's|.*:\([0-9]*\)/$|\1|p' "$work/tiny.out")

py_port=$(freeport)
(cd "$work/site" && exec python3 -m http.server --bind 127.0.0.1 "$py_port" >/dev/null 2>&1) &
pids+=($!)

lt_port=$(freeport)
cat >"$work/lighttpd.conf" <<CONF
server.document-root = "$work/site"
server.bind = "127.0.0.1"
server.port = $lt_port
server.errorlog = "$work/lighttpd.err"
index-file.names = ( "index.html" )
mimetype.assign = ( ".html" => "text/html", ".bin" => "application/octet-stream" )
CONF
"$lighttpd" -D -f "$work/lighttpd.conf" &
pids+=($!)

waitport "$tiny_port"; waitport "$py_port"; waitport "$lt_port"

rps() {   # requests per second of ab on the page; failed requests make the run invalid
  local out
  out=$(ab -q -n 20000 -c 8 "http://127.0.0.1:$1/page.html" 2>&1)
  local failed; failed=$(echo "$out" | awk '/^Failed requests/ {print $3}')
  if [ "${failed:-1}" != 0 ]; then echo "ab on port $1: $failed failed requests" >&2; fi
  echo "$out" | awk '/^Requests per second/ {print $4}'
}
bigtime() {   # best wall time of three 1 GB downloads
  local b="" t
  for _ in 1 2 3; do
    t=$(curl -s -o /dev/null -w '%{time_total}' "http://127.0.0.1:$1/big.bin")
    b=$(awk -v b="$b" -v t="$t" 'BEGIN{ if (b == "" || t < b) print t; else print b }')
  done
  echo "$b"
}

echo "10 KB page, ab -n 20000 -c 8:"
tiny_rps=$(rps "$tiny_port");  echo "  tiny:            $tiny_rps req/s"
py_rps=$(rps "$py_port");      echo "  python3 http:    $py_rps req/s"
lt_rps=$(rps "$lt_port");      echo "  lighttpd:        $lt_rps req/s"
echo "1 GB file, curl, best of 3:"
tiny_big=$(bigtime "$tiny_port"); echo "  tiny:            $tiny_big s"
lt_big=$(bigtime "$lt_port");     echo "  lighttpd:        $lt_big s"
echo "tiny peak resident memory: $(awk '/VmHWM/ {print $2, $3}' "/proc/$tiny_pid/status")"

echo "ratios:"
awk -v t="$tiny_rps" -v p="$py_rps" -v l="$lt_rps" -v tb="$tiny_big" -v lb="$lt_big" 'BEGIN {
  printf "  page: tiny / python3 http.server   %.2fx (goal >= 1)\n", t / p
  printf "  page: lighttpd / tiny              %.2fx (goal <= 3)\n", l / t
  printf "  1 GB: tiny time / lighttpd time    %.2fx (goal <= 2)\n", tb / lb
}'

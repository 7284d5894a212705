#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tiny under a soak on 127.0.0.1: 2,000 connections that send nothing (reopened as tiny closes
# them) while real requests for a 10 KB page arrive steadily, for 60 s. Prints how long the real
# requests took (the goal: every one under 100 ms) and tiny's processor time and memory.
# Usage: bench/tinyweb_soak.sh [seconds] [idle connections]   (PM_BUILD_DIR picks the build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PM_BUILD_DIR:-$root/build}"
seconds="${1:-60}"
idle="${2:-2000}"
work="${TMPDIR:-/tmp}/pm-tinyweb-soak"
rm -rf "$work"
mkdir -p "$work/site"
cmake --build "$build" --target tiny -j 2 >/dev/null
tiny="$build/bin/tinyweb/tiny"
python3 -c 'import sys; sys.stdout.write("<p>" + "x" * (10 * 1024 - 8) + "</p>\n")' \
  >"$work/site/page.html"

"$tiny" "$work/site/" 0 </dev/null >"$work/tiny.out" &
tiny_pid=$!
trap 'kill "$tiny_pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do grep -q listening "$work/tiny.out" && break; sleep 0.05; done
port=$(sed -n 's|.*:\([0-9]*\)/$|\1|p' "$work/tiny.out")

python3 - "$port" "$seconds" "$idle" "$tiny_pid" <<'PY'
import resource, selectors, socket, sys, threading, time
port, seconds, idle, pid = int(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
stop = time.monotonic() + seconds
opened = 0

def idlers():
    # Keeps `idle` silent connections open; each one tiny closes is opened again.
    global opened
    sel = selectors.DefaultSelector()
    def one():
        global opened
        s = socket.socket()
        s.setblocking(False)
        s.connect_ex(("127.0.0.1", port))
        sel.register(s, selectors.EVENT_READ)
        opened += 1
    for _ in range(idle):
        one()
    while time.monotonic() < stop:
        for key, _ in sel.select(0.2):
            s = key.fileobj
            try:
                data = s.recv(4096)
            except OSError:
                data = b""
            if not data:
                sel.unregister(s)
                s.close()
                one()
    for key in list(sel.get_map().values()):
        key.fileobj.close()

def cpu(pid):
    f = open("/proc/%s/stat" % pid).read().rsplit(")", 1)[1].split()
    return (int(f[11]) + int(f[12])) / 100.0

t = threading.Thread(target=idlers)
t.start()
time.sleep(2)   # the idle connections are in place
cpu0 = cpu(pid)
times, failed = [], 0
request = b"GET /page.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"
while time.monotonic() < stop:
    start = time.monotonic()
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=5) as s:
            s.sendall(request)
            got = b""
            while True:
                chunk = s.recv(65536)
                if not chunk:
                    break
                got += chunk
        if not got.startswith(b"HTTP/1.1 200") or len(got) < 10 * 1024:
            failed += 1
    except OSError:
        failed += 1
    times.append((time.monotonic() - start) * 1000)
    time.sleep(0.02)
t.join()
times.sort()
status = open("/proc/%s/status" % pid).read()
rss = [l.split(None, 1)[1].strip() for l in status.splitlines() if l.startswith("VmHWM")][0]
print("idle connections held: %d (opened %d in all)" % (idle, opened))
print("real requests: %d, failed %d" % (len(times), failed))
print("time per request: median %.1f ms, p99 %.1f ms, max %.1f ms (goal: max < 100 ms)"
      % (times[len(times) // 2], times[int(len(times) * 0.99)], times[-1]))
print("tiny processor time during the soak: %.2f s of %.0f s; peak memory %s"
      % (cpu(pid) - cpu0, seconds - 2, rss))
print("result: %s" % ("PASS" if times[-1] < 100 and failed == 0 else "FAIL"))
PY

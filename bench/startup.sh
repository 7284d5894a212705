#!/usr/bin/env bash
# Start-up of Pennimore and Geany under Xvfb, in one run: time from exec until the main window
# is visible, with no file and with a generated 20 MB HTML page, and resident memory 5 s later.
#   bench/startup.sh [runs]      (median of runs, default 3)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PM_BUILD_DIR:-$root/build}"
runs="${1:-3}"
pm="$build/bin/pennimore"
[ -x "$pm" ] || { echo "no $pm: build first" >&2; exit 2; }
command -v geany >/dev/null || { echo "geany is missing: apt-get install geany" >&2; exit 2; }
for tool in Xvfb xdotool python3; do
  command -v $tool >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# A 20 MB page: many paragraphs with links, tables and entities.
page="$work/big page.htm"
python3 - "$page" <<'PY'
import sys
row = ('<tr><td class="c">Cell {0}</td><td><a href="page{0}.htm">link {0}</a> &amp; more '
       'text &lt;here&gt;</td></tr>\r\n')
para = '<p>Paragraph {0}: <b>bold</b> <i>italic</i> lorem ipsum dolor sit amet.</p>\r\n'
with open(sys.argv[1], 'w', newline='') as f:
    f.write('<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN">\r\n<HTML><HEAD>'
            '<TITLE>Big</TITLE></HEAD><BODY>\r\n<table>\r\n')
    i = 0
    while f.tell() < 20 * 1024 * 1024:
        f.write(row.format(i) if i % 3 else para.format(i))
        i += 1
    f.write('</table></BODY></HTML>\r\n')
PY

# Prints "seconds-to-window rss-kB" for one start of a command; $1 is the window name.
measure() {
  local name=$1; shift
  local start end pid rss
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; do
    sleep 0.01
    if ! kill -0 $pid 2>/dev/null; then echo "$name exited" >&2; return 1; fi
  done
  end=$(date +%s.%N)
  sleep 5
  rss=$(awk '/VmRSS/ {print $2}' /proc/$pid/status)
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  echo "$(echo "$end - $start" | bc -l) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

run() {   # label name command...
  local label=$1 name=$2; shift 2
  local times="" rsss=""
  local out
  for _ in $(seq "$runs"); do
    # A start that ends before its window shows is reported and measured again.
    out=$(measure "$name" "$@") || out=$(measure "$name" "$@")
    read -r t r <<<"$out"
    times+="$t"$'\n'; rsss+="$r"$'\n'
  done
  local t r
  t=$(printf "%s" "$times" | median); r=$(printf "%s" "$rsss" | median)
  printf "%-28s window %6.3f s   RSS %7.1f MB\n" "$label" "$t" "$(echo "$r/1024" | bc -l)" >&2
  echo "$t $r"
}

export QTWEBENGINE_DISABLE_SANDBOX=1
prog="$work/prog"; mkdir -p "$prog"
cfg="$work/geany"; mkdir -p "$cfg"
read -r pm0 pmr0 < <(run "Pennimore, no file" Pennimore "$pm")
read -r ge0 ger0 < <(run "Geany, no file" Geany geany -i -c "$cfg")
read -r pm1 pmr1 < <(run "Pennimore, 20 MB page" Pennimore "$pm" "$page")
read -r ge1 ger1 < <(run "Geany, 20 MB page" Geany geany -i -c "$cfg" "$page")
echo
printf "window time ratio Pennimore/Geany: no file %.2f, 20 MB page %.2f (aim <= 1.5)\n" \
  "$(echo "$pm0/$ge0" | bc -l)" "$(echo "$pm1/$ge1" | bc -l)"
printf "RSS ratio Pennimore/Geany: no file %.2f, 20 MB page %.2f; %s %.1f MB (aim < 130)\n" \
  "$(echo "$pmr0/$ger0" | bc -l)" "$(echo "$pmr1/$ger1" | bc -l)" "Pennimore no file" \
  "$(echo "$pmr0/1024" | bc -l)"

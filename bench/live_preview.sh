#!/usr/bin/env bash
# The live preview measured from outside, through the preview's remote debugging port:
#  1. key typed -> changed text in the preview's DOM, for 10 KB, 1 MB and 5 MB pages, against
#     a bare web engine view reloading the same bytes from a file (bench/live_floor), each
#     timed the same way (Runtime.evaluate polled until the element has the new text). The
#     refresh's pause ([Preview] LiveDelay) is set to 0 for this, so it is excluded;
#     Keys go through one connection to the display (bench/xinput.py), so no helper's start
#     is timed. The editor's log (category pennimore.preview, in $work/editor.log while it
#     runs) stamps each edit's stages: text changed, text pause, patch sent to the page, the
#     page answered;
#  2. the editor's CPU time for 20 keys typed into a 1 MB page with the live preview on
#     (default pause) against off, summed over PM_BENCH_CPU_ROUNDS rounds (3);
#  3. Ctrl+click on a 5 MB page's preview -> the caret on the element's source: from the click
#     sent to the editor's own log line saying where the caret went (category
#     pennimore.preview), both on the monotonic clock. The caret's outline pause is not in it.
#   bench/live_preview.sh            (needs a build, node and xdotool; uses display :94)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PM_BUILD_DIR:-$root/build}"
pm="$build/bin/pennimore"
floor="$build/bench/live_floor"
[ -x "$pm" ] || { echo "no $pm: build first" >&2; exit 2; }
[ -x "$floor" ] || cmake --build "$build" --target live_floor >/dev/null
for tool in Xvfb xdotool node python3; do
  command -v $tool >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done
display=${PM_BENCH_DISPLAY:-94}
port=9294
work=$(mktemp -d)
Xvfb ":$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  kill $xvfb 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
for name, size in (('10k', 10_000), ('1m', 1_000_000), ('5m', 5_000_000)):
    head = '<!DOCTYPE html>\n<html><head><title>T</title></head><body><p id=k>x</p>\n'
    row = '<p class=r>Some text of a paragraph, <b>bold</b> and <a href="#a">a link</a>.</p>\n'
    body = row * max(1, (size - len(head)) // len(row))
    open(f'{work}/{name}.html', 'w').write(head + body + '</body></html>\n')
PY

# The editor's own profile in the program folder, with the refresh pause given.
ini="$build/bin/profiles/${USER:-root}/pmop.ini"
mkdir -p "$(dirname "$ini")"
touch "$ini"
set_delay() {
  python3 - "$ini" "$1" <<'PY'
import sys, re
path, delay = sys.argv[1], sys.argv[2]
text = open(path, encoding='utf-8', errors='replace').read()
text = re.sub(r'(?ms)^\[Preview\]\n(?:[^\[].*\n?)*', '', text)
open(path, 'w').write(text.rstrip('\n') + f'\n[Preview]\nLiveDelay={delay}\n')
PY
}

start_editor() {   # page, live (1/0)
  # The text a killed editor left unsaved would be offered again: not in a benchmark.
  rm -rf "$(dirname "$ini")/journal"
  QTWEBENGINE_REMOTE_DEBUGGING=127.0.0.1:$port QT_LOGGING_RULES="pennimore.preview.debug=true" \
    QT_MESSAGE_PATTERN="%{time boot} %{message}" \
    "$pm" --new-instance "$1" >/dev/null 2>"$work/editor.log" &
  editor=$!
  pids+=($editor)
  local win=""
  for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --name "^Pennimore" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  sleep 2
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  # Without a window manager the editor takes the keyboard from a click into it.
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
  xdotool key ctrl+Home Down End Left Left Left Left
  [ "$2" = 1 ] && xdotool key ctrl+F12
  return 0
}
stop_editor() {
  kill $editor 2>/dev/null || true
  wait $editor 2>/dev/null || true
}
cpu_ticks() { awk '{print $14 + $15}' /proc/$1/stat; }

echo "key typed -> text in the preview's DOM (median of 7, ms; refresh pause excluded)"
printf '%-6s %10s %10s %7s\n' page live floor ratio
set_delay 0
for size in 10k 1m 5m; do
  start_editor "$work/$size.html" 1
  live=$(node --experimental-websocket --no-warnings "$root/bench/live_preview_cdp.mjs" live $port x 7)
  stop_editor
  QTWEBENGINE_REMOTE_DEBUGGING=127.0.0.1:$((port + 1)) "$floor" "$work/$size.html" >/dev/null 2>&1 &
  fl=$!
  pids+=($fl)
  base=$(node --experimental-websocket --no-warnings "$root/bench/live_preview_cdp.mjs" floor $((port + 1)) 7)
  kill $fl; wait $fl 2>/dev/null || true
  printf '%-6s %10s %10s %7.2f\n' $size $live $base "$(echo "$live / $base" | bc -l)"
done

echo
# The editor's other work on a pause (the page's problem check, spelling) runs once or twice
# in a round as the keys happen to fall: rounds alternate off and on and are summed.
rounds=${PM_BENCH_CPU_ROUNDS:-3}
echo "editor CPU for 20 keys in the 1 MB page, $rounds rounds each (ticks of 10 ms; default refresh pause)"
set_delay 150
cpu0=0 cpu1=0
for _ in $(seq "$rounds"); do
  for live in 0 1; do
    start_editor "$work/1m.html" $live
    sleep 3
    before=$(cpu_ticks $editor)
    xdotool type --delay 80 "abcdefghijklmnopqrst"
    sleep 2
    after=$(cpu_ticks $editor)
    stop_editor
    eval "cpu$live=\$((cpu$live + after - before))"
  done
done
printf 'off %s  on %s  ratio %.2f\n' $cpu0 $cpu1 "$(echo "$cpu1 / ($cpu0 + 0.0001)" | bc -l)"

echo
echo "Ctrl+click in the 5 MB page's preview -> caret on its source (median of 7, ms)"
start_editor "$work/5m.html" 1
pick=$(node --experimental-websocket --no-warnings "$root/bench/live_preview_cdp.mjs" pick $port 7 \
  "$work/editor.log" $((X + WIDTH * 7 / 8)) $((Y + HEIGHT * 2 / 3)))
stop_editor
echo "5m $pick"

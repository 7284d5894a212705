#!/usr/bin/env bash
# Cost of a key stroke against the size of the page, for Pennimore and Geany in one run:
# each editor opens a 1 KB page, a 50 MB page of many lines and a 5 MB page of one line, the
# caret goes to the end, and 20 characters are typed through the X server (xdotool, as a
# user types). Measured: CPU time of the editor's process from the first key until it is idle
# again, per key. The typed text is saved and checked, so a lost key cannot pass for a fast one.
#   bench/typing.sh            (PM_BENCH_PAGES="small lines" measures only those pages)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PM_BUILD_DIR:-$root/build}"
pm="$build/bin/pennimore"
[ -x "$pm" ] || { echo "no $pm: build first" >&2; exit 2; }
if ! command -v geany >/dev/null; then
  # The peer comes from Debian, like every other package of the build.
  if [ "$(id -u)" = 0 ]; then apt-get install -y geany >/dev/null
  else sudo apt-get install -y geany >/dev/null; fi
fi
command -v geany >/dev/null || { echo "geany is missing: apt-get install geany" >&2; exit 2; }
for tool in Xvfb xdotool python3 bc; do
  command -v $tool >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
display=${PM_BENCH_DISPLAY:-99}
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
editor=""
cleanup() {
  [ -n "$editor" ] && kill "$editor" 2>/dev/null || true
  kill $xvfb 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# The three pages, written once; each editor types into its own copy.
python3 - "$work" <<'PY'
import sys, os
work = sys.argv[1]
head = '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN">\r\n<HTML><HEAD><TITLE>T</TITLE></HEAD><BODY>\r\n'
tail = '</BODY></HTML>\r\n'
row = '<p>Paragraph {0}: <b>bold</b> <a href="p{0}.htm">link</a> lorem &amp; ipsum.</p>\r\n'
def write(name, size, one_line):
    # One line: no line break anywhere, so the end of the page is the end of that line.
    def cut(text):
        return text.replace('\r\n', '') if one_line else text
    with open(os.path.join(work, name), 'w', newline='') as f:
        f.write(cut(head))
        i = 0
        while f.tell() < size:
            f.write(cut(row.format(i)))
            i += 1
        f.write(cut(tail))
write('small.htm', 1024, False)
write('lines.htm', 50 * 1024 * 1024, False)
write('oneline.htm', 5 * 1024 * 1024, True)
PY

typed="ab cd ef gh ij kl mn"    # 20 characters; short words keep completion lists away

cpu() {   # CPU seconds of a process, all threads
  awk '{print ($14 + $15) / 100}' "/proc/$1/stat"
}

# Waits until the process has used almost no CPU for a second (loading, layout and repaint
# are done) and prints its CPU time when that quiet second began; gives up after 600 s.
wait_idle() {
  local pid=$1 a b
  for _ in $(seq 600); do
    a=$(cpu "$pid"); sleep 1; b=$(cpu "$pid")
    if [ "$(echo "$b - $a < 0.02" | bc -l)" = 1 ]; then echo "$a"; return 0; fi
  done
  return 1
}

# Prints the CPU seconds per key for one editor on one page; $1 label, $2 window name,
# $3 page, the rest the command.
measure() {
  local label=$1 name=$2 page=$3; shift 3
  "$@" "$page" >/dev/null 2>&1 &
  editor=$!
  local win=""
  for _ in $(seq 3000); do
    win=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  if [ -z "$win" ]; then
    echo "$label: no window" >&2
    kill $editor 2>/dev/null || true; wait $editor 2>/dev/null || true; editor=""
    return 1
  fi
  wait_idle $editor >/dev/null
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key ctrl+End
  wait_idle $editor >/dev/null
  local before after
  before=$(cpu $editor)
  xdotool type --delay 60 "$typed"
  after=$(wait_idle $editor)
  xdotool key ctrl+s
  local ok=0
  for _ in $(seq 600); do
    if tail -c 200 "$page" | tr -d '\r\n' | grep -q "$typed"; then ok=1; break; fi
    sleep 0.1
  done
  # The save is over when the editor is idle again; ending it earlier would cut the save's
  # last steps (its journal's removal among them) and leave the next start a question.
  [ $ok = 1 ] && wait_idle $editor >/dev/null
  kill $editor 2>/dev/null || true
  wait $editor 2>/dev/null || true
  editor=""
  [ $ok = 1 ] || { echo "$label: the typed text did not reach the saved page" >&2; return 1; }
  local per
  per=$(echo "($after - $before) / ${#typed}" | bc -l)
  printf "%-34s %8.4f s CPU per key\n" "$label" "$per" >&2
  echo "$per"
}

export QTWEBENGINE_DISABLE_SANDBOX=1
cfg="$work/geany"; mkdir -p "$cfg"
declare -A pmk gek
for page in small lines oneline; do
  cp "$work/$page.htm" "$work/pm-$page.htm"
  cp "$work/$page.htm" "$work/ge-$page.htm"
done
pages=${PM_BENCH_PAGES:-small lines oneline}
for page in small lines oneline; do pmk[$page]=""; gek[$page]=""; done
for page in $pages; do
  pmk[$page]=$(measure "Pennimore, $page page" Pennimore "$work/pm-$page.htm" "$pm") \
    || pmk[$page]=""
done
for page in $pages; do
  gek[$page]=$(measure "Geany, $page page" Geany "$work/ge-$page.htm" geany -i -c "$cfg") \
    || gek[$page]=""
done

ratio() { echo "$1 / $2" | bc -l; }
# A key on the small page costs little; below the measuring floor (the CPU clock ticks in
# hundredths) a ratio says nothing.
floor=0.002
base() { if [ "$(echo "$1 < $floor" | bc -l)" = 1 ]; then echo $floor; else echo "$1"; fi; }
# "name: ratio" for the pages both figures exist for; "-" where the editor failed.
show() {
  if [ -n "$1" ] && [ -n "$2" ]; then printf "%.2f" "$(ratio "$(base "$1")" "$(base "$2")")"; else echo "-"; fi
}
echo
echo "(1 KB cost below $floor s per key counts as $floor s)"
echo "Pennimore: 50 MB page / 1 KB page $(show "${pmk[lines]}" "${pmk[small]}"), 5 MB line / 1 KB page $(show "${pmk[oneline]}" "${pmk[small]}") (aim <= 2)"
echo "Geany:     50 MB page / 1 KB page $(show "${gek[lines]}" "${gek[small]}"), 5 MB line / 1 KB page $(show "${gek[oneline]}" "${gek[small]}")"
echo "Pennimore / Geany per key: 1 KB $(show "${pmk[small]}" "${gek[small]}"), 50 MB $(show "${pmk[lines]}" "${gek[lines]}"), 5 MB line $(show "${pmk[oneline]}" "${gek[oneline]}")"
for page in $pages; do
  [ -n "${gek[$page]}" ] || echo "Geany could not be driven on the $page page (no window within 300 s, or the typed text was not saved)."
done

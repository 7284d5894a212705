#!/usr/bin/env bash
# Starts Pennimore under Xvfb (optionally with files), waits for its window, saves a PNG of
# the screen and ends the editor.
#   scripts/screenshot.sh [-o out.png] [-s WxH] [-w seconds-to-settle] [files...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PM_BUILD_DIR:-$root/build}"
out="$root/screenshots/main.png"
size="1280x900"
settle=1
while getopts "o:s:w:" opt; do
  case $opt in
    o) out=$OPTARG ;;
    s) size=$OPTARG ;;
    w) settle=$OPTARG ;;
    *) echo "usage: $0 [-o out.png] [-s WxH] [-w seconds] [files...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
exe="$build/bin/pennimore"
[ -x "$exe" ] || { echo "no $exe: build first (scripts/build)" >&2; exit 2; }
for tool in Xvfb xdotool import; do
  command -v $tool >/dev/null || { echo "$tool is missing (scripts/install-deps)" >&2; exit 2; }
done
mkdir -p "$(dirname "$out")"

# A free display number.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
editor=""
cleanup() {
  [ -n "$editor" ] && kill "$editor" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

QTWEBENGINE_DISABLE_SANDBOX=1 "$exe" "$@" &
editor=$!
if ! timeout 20 xdotool search --sync --onlyvisible --name Pennimore >/dev/null; then
  echo "the Pennimore window did not appear within 20 s" >&2
  exit 1
fi
# Let the window finish painting (and a preview load) before the picture is taken.
sleep "$settle"
import -window root "$out"
echo "$out"

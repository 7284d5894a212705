#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Entity conversion and tag removal on a ~50 MB page, against recode, sed and cat on the same
# file in the same run. The page is the HTML of the Debian package python3-doc, concatenated.
# Usage: bench/markup_vs_peers.sh   (PM_BUILD_DIR picks the build folder, default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PM_BUILD_DIR:-$root/build}"
work="${TMPDIR:-/tmp}/pm-markup-bench"
mkdir -p "$work"

need=()
command -v recode >/dev/null || need+=(recode)
[ -d /usr/share/doc/python3-doc/html ] || need+=(python3-doc)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

page="$work/page.html"
if [ ! -s "$page" ]; then
  : > "$page"
  # Whole files only, so the page stays valid UTF-8; repeat the set until ~50 MB.
  while [ "$(stat -c %s "$page")" -lt 50000000 ]; do
    find -L /usr/share/doc/python3-doc/html -name '*.html' -print0 | sort -z |
      while IFS= read -r -d '' f; do
        cat "$f" >> "$page"
        [ "$(stat -c %s "$page")" -ge 50000000 ] && break
      done
  done
fi
bytes=$(stat -c %s "$page")

cmake --build "$build" --target markup_bench -j 2 >/dev/null
bench="$build/bench/markup_bench"

# Best of five CPU times (user + system) of a shell command, in seconds. CPU time, not wall
# time: the machine may be shared, and the ratios should not measure the neighbours.
best() {
  local b="" t
  for _ in 1 2 3 4 5; do
    t=$( { TIMEFORMAT='%U %S'; time bash -c "$1" >/dev/null; } 2>&1 | awk '{print $1 + $2}')
    b=$(awk -v b="$b" -v t="$t" 'BEGIN{ if (b == "" || t < b) print t; else print b }')
  done
  echo "$b"
}
mbps() { awk -v n="$bytes" -v t="$1" 'BEGIN{printf "%.1f", n/1e6/t}'; }

echo "page: $page ($(awk -v n="$bytes" 'BEGIN{printf "%.1f", n/1e6}') MB)"
t_cat=$(best "cat '$page' > /dev/null")
t_rec=$(best "recode utf8..html < '$page' > /dev/null")
t_recd=$(best "recode html..utf8 < '$page' > /dev/null")
t_sed=$(best "LC_ALL=C sed -e 's/<[^>]*>//g' '$page' > /dev/null")
echo "(MB/s of CPU time, best of five)"
echo "cat                 $(mbps "$t_cat") MB/s"
echo "recode utf8..html   $(mbps "$t_rec") MB/s"
echo "recode html..utf8   $(mbps "$t_recd") MB/s"
echo "sed (LC_ALL=C)      $(mbps "$t_sed") MB/s"

out=$("$bench" "$page" "$root/data/config/SpecChar.txt" 2>/dev/null)
echo "$out"
rate() { echo "$out" | awk -v k="$1" '$1 == k {print $2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.1fx", a/b}'; }
echo "--- ratios (ours / peer, same input) ---"
echo "SC2HTM vs recode utf8..html:     $(ratio "$(rate SC2HTM)" "$(mbps "$t_rec")")" \
     " (with file I/O: $(ratio "$(rate SC2HTM_file)" "$(mbps "$t_rec")"))"
echo "HTM2SC vs recode html..utf8:     $(ratio "$(rate HTM2SC)" "$(mbps "$t_recd")")" \
     " (with file I/O: $(ratio "$(rate HTM2SC_file)" "$(mbps "$t_recd")"))"
echo "StripHTML vs sed LC_ALL=C:       $(ratio "$(rate StripHTML)" "$(mbps "$t_sed")")" \
     " (with file I/O: $(ratio "$(rate StripHTML_file)" "$(mbps "$t_sed")"))"
echo "cat (floor) vs SC2HTM with I/O:  $(ratio "$(mbps "$t_cat")" "$(rate SC2HTM_file)")"

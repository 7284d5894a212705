#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pmfind against ripgrep (rg -n -F, same thread count) and grep -rnF on a large tree of HTML:
# the HTML of the Debian packages python3-doc, postgresql-doc-15 and linux-doc-6.1, copied
# until the tree holds PM_BENCH_MB megabytes (default 1000). A rare literal, a common literal
# and a case-insensitive one, with line numbers; pmfind's hits are compared with grep's.
# Usage: bench/findinfiles_vs_peers.sh   (PM_BUILD_DIR picks the build folder, default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PM_BUILD_DIR:-$root/build}"
work="${TMPDIR:-/tmp}/pm-find-bench"
target_mb="${PM_BENCH_MB:-1000}"
threads="${PM_BENCH_THREADS:-$(nproc)}"
mkdir -p "$work"

need=()
command -v rg >/dev/null || need+=(ripgrep)
command -v perl >/dev/null || need+=(perl)
[ -d /usr/share/doc/python3-doc/html ] || need+=(python3-doc)
[ -d /usr/share/doc/postgresql-doc-15/html ] || need+=(postgresql-doc-15)
[ -d /usr/share/doc/linux-doc-6.1 ] || need+=(linux-doc-6.1)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

sources=(/usr/share/doc/python3-doc/html /usr/share/doc/postgresql-doc-15/html
         /usr/share/doc/linux-doc-6.1/html)
tree="$work/tree"
size_mb() { du -sm "$tree" 2>/dev/null | awk '{print $1}'; }
if [ ! -f "$work/tree.done" ] || [ "$(cat "$work/tree.done")" != "$target_mb" ]; then
  rm -rf "$tree"
  mkdir -p "$tree"
  copy=0
  while [ "$(size_mb)" -lt "$target_mb" ]; do
    copy=$((copy + 1))
    for src in "${sources[@]}"; do
      dest="$tree/copy$copy/$(basename "$(dirname "$src")")-$(basename "$src")"
      mkdir -p "$dest"
      # HTML files only, links followed, so the tree holds plain files and no links.
      (cd "$src" && find -L . -type f \( -name '*.html' -o -name '*.htm' \) -print0 |
        tar --null -T - -chf -) | tar -xf - -C "$dest"
    done
    [ "$copy" -ge 50 ] && break
  done
  echo "$target_mb" > "$work/tree.done"
fi
# Written data settles and the whole tree is read once, so every program meets a warm cache.
sync
find "$tree" -type f -print0 | xargs -0 cat > /dev/null
files=$(find "$tree" -type f | wc -l)
echo "tree: $tree ($(size_mb) MB in $files files, $threads threads)"

cmake --build "$build" --target pmfind -j 2 >/dev/null
pmfind="$build/bin/pmfind"

request() { # text matchcase
  printf '[main]\nfindtext=%s\nmatchcase=%s\nfilefilter=*.*\nidle=0\ndisplines=1\n' "$1" "$2"
  printf '[dirs]\n1=%s\ncount=1\n' "$tree"
}

# Best of three wall times of a shell command, in seconds (the first run also warms the cache).
# Output goes to a file: GNU grep stops at the first match of each file when its output is
# /dev/null, which would time a different job.
best() {
  local b="" t
  bash -c "$1" >"$work/out" 2>/dev/null || true
  for _ in 1 2 3; do
    t=$( { TIMEFORMAT='%R'; time bash -c "$1" >"$work/out" 2>/dev/null; } 2>&1 | tail -1)
    b=$(awk -v b="$b" -v t="$t" 'BEGIN{ if (b == "" || t < b) print t; else print b }')
  done
  echo "$b"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{ if (b > 0) printf "%.2f", a / b; else print "-" }'; }

summary=()
run_case() { # name text matchcase(-1/0)
  local name=$1 text=$2 mc=$3 icase=""
  [ "$mc" = 0 ] && icase="-i"
  request "$text" "$mc" > "$work/ff.cfg"
  local t_pm t_rg t_grep
  t_pm=$(best "'$pmfind' -cf '$work/ff.cfg' -j $threads")
  t_rg=$(best "rg --no-config -uu -n -F $icase -j $threads -- '$text' '$tree'")
  t_grep=$(best "LC_ALL=C grep -rnF $icase -- '$text' '$tree'")
  # Hit sets as "path:line": pmfind's "path: (line,col) text", grep's "path\0line:text".
  "$pmfind" -cf "$work/ff.cfg" -j "$threads" |
    perl -ne 'print "$1:$2\n" if /^(.*?): \((\d+),\d+\)/' | LC_ALL=C sort > "$work/pm.hits"
  LC_ALL=C grep -rnFZ $icase -- "$text" "$tree" |
    perl -ne 'print "$1:$2\n" if /^([^\0]*)\0(\d+):/' | LC_ALL=C sort > "$work/grep.hits"
  local n_pm n_grep same
  n_pm=$(wc -l < "$work/pm.hits")
  n_grep=$(wc -l < "$work/grep.hits")
  if cmp -s "$work/pm.hits" "$work/grep.hits"; then same=yes; else same=NO; fi
  printf '%-16s %-22s hits %8s (grep %8s, same set: %s)  pmfind %6.2fs  rg %6.2fs  grep %6.2fs\n' \
    "$name" "'$text'" "$n_pm" "$n_grep" "$same" "$t_pm" "$t_rg" "$t_grep"
  summary+=("$(printf '%-16s pmfind/rg %s   pmfind/grep %s   same hits as grep: %s' \
    "$name" "$(ratio "$t_pm" "$t_rg")" "$(ratio "$t_pm" "$t_grep")" "$same")")
}

echo "(wall time, best of three after one warm-up run)"
run_case "rare" "${PM_BENCH_RARE:-PyErr_SetInterruptEx}" -1
run_case "common" "${PM_BENCH_COMMON:-class=\"reference}" -1
run_case "case-folded" "${PM_BENCH_ICASE:-postgresql}" 0
echo "--- ratios (time of pmfind / time of peer, below 1 is faster) ---"
printf '%s\n' "${summary[@]}"

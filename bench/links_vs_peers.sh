#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The link check over the whole python3-doc HTML tree against linkchecker, and ParseLinks and
# the targets window's collector (anchor names and references) on a ~50 MB page against
# ripgrep, on the same input in the same run; the ratios come last.
# linkchecker checks file links without anchors by default, so the broken local files are
# compared: the set of missing files inside the tree must be the same.
# Usage: bench/links_vs_peers.sh   (PM_BUILD_DIR picks the build folder, default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PM_BUILD_DIR:-$root/build}"
work="${TMPDIR:-/tmp}/pm-links-bench"
mkdir -p "$work"

need=()
[ -d /usr/share/doc/python3-doc/html ] || need+=(python3-doc)
command -v linkchecker >/dev/null || need+=(linkchecker)
command -v rg >/dev/null || need+=(ripgrep)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
tree=$(readlink -f /usr/share/doc/python3-doc/html)

cmake --build "$build" --target linkcheck_bench -j 2 >/dev/null
bench="$build/bench/linkcheck_bench"

# CPU time (user + system, children included) and wall time of a shell command: "cpu wall".
timed() {
  { TIMEFORMAT='%U %S %R'; time bash -c "$1" >/dev/null 2>&1; } 2>&1 |
    awk '{printf "%.3f %.3f\n", $1 + $2, $3}'
}
best() {   # best of three CPU times
  local b="" t
  for _ in 1 2 3; do
    t=$(timed "$1" | awk '{print $1}')
    b=$(awk -v b="$b" -v t="$t" 'BEGIN{ if (b == "" || t < b) print t; else print b }')
  done
  echo "$b"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{ if (b > 0) printf "%.1fx", a/b; else print "n/a" }'; }

echo "tree: $tree ($(find -L "$tree" -name '*.html' | wc -l) pages)"

# --- the link check over the tree ---
ours=$(timed "'$bench' tree '$tree' > '$work/ours.tsv'")
"$bench" tree "$tree" 2>&1 >/dev/null | sed 's/^/ours: /'
# linkchecker ends with status 1 when it found broken links.
peer=$(timed "linkchecker -t $(nproc) --no-status --no-warnings -o csv \
  'file://$tree/index.html' > '$work/linkchecker.csv' || true")
echo "ours:        cpu $(echo "$ours" | cut -d' ' -f1) s, wall $(echo "$ours" | cut -d' ' -f2) s"
echo "linkchecker: cpu $(echo "$peer" | cut -d' ' -f1) s, wall $(echo "$peer" | cut -d' ' -f2) s" \
     "($(nproc) threads)"

# Missing files inside the tree, as a sorted set of paths, from both.
awk -F'\t' -v t="$tree/" '($3 == "File not found." || $3 ~ /^Differences/) &&
  index($4, t) == 1 { print $4 }' "$work/ours.tsv" | sort -u > "$work/ours.missing"
python3 - "$work/linkchecker.csv" "$tree/" > "$work/linkchecker.missing" <<'PY'
import csv, sys, urllib.parse
rows = [l for l in open(sys.argv[1], encoding="utf-8") if not l.startswith("#")]
missing = set()
for r in csv.DictReader(rows, delimiter=";"):
    url = r.get("url") or ""
    if r.get("valid") == "False" and url.startswith("file://"):
        path = urllib.parse.unquote(urllib.parse.urlsplit(url).path)
        if path.startswith(sys.argv[2]):
            missing.add(path)
print("\n".join(sorted(missing)))
PY
sed -i '/^$/d' "$work/linkchecker.missing"
echo "missing files in the tree: ours $(wc -l < "$work/ours.missing")," \
     "linkchecker $(wc -l < "$work/linkchecker.missing")"
if cmp -s "$work/ours.missing" "$work/linkchecker.missing"; then
  same="same set"
  sed 's/^/  /' "$work/ours.missing"
else
  same="DIFFERENT (see diff)"
  diff "$work/ours.missing" "$work/linkchecker.missing" || true
fi

# --- ParseLinks on a ~50 MB page ---
page="$work/page.html"
if [ ! -s "$page" ]; then
  : > "$page"
  # Whole files only, so the page stays valid UTF-8; repeat the set until ~50 MB.
  while [ "$(stat -c %s "$page")" -lt 50000000 ]; do
    find -L "$tree" -name '*.html' -print0 | sort -z |
      while IFS= read -r -d '' f; do
        cat "$f" >> "$page"
        [ "$(stat -c %s "$page")" -ge 50000000 ] && break
      done
  done
fi
echo "page: $page ($(stat -c %s "$page" | awk '{printf "%.1f", $1/1e6}') MB)," \
     "href links: ours $("$bench" parse "$page" 2>/dev/null)," \
     "rg $(rg -o -i 'href="[^"]*"' "$page" | wc -l)"
t_ours=$(best "'$bench' parse '$page'")
t_rg=$(best "rg -o -i 'href=\"[^\"]*\"' '$page'")
echo "ParseLinks: $t_ours s CPU, rg -o -i: $t_rg s CPU (best of three)"
# The same page with its section ids as anchor names, so that there are targets to collect.
named="$work/named.html"
[ -s "$named" ] || sed -E 's/<(span|section|div) id="/<a name="/g' "$page" > "$named"
echo "named page: targets and references $("$bench" targets "$named" 2>/dev/null)," \
     "href links (rg) $(rg -o -i 'href="[^"]*"' "$named" | wc -l)"
t_targets=$(best "'$bench' targets '$named'")
t_rg_named=$(best "rg -o -i 'href=\"[^\"]*\"' '$named'")
echo "targets window collector: $t_targets s CPU, rg -o -i: $t_rg_named s CPU (best of three)"

echo "--- ratios ---"
echo "link check, linkchecker / ours (CPU):  $(ratio "$(echo "$peer" | cut -d' ' -f1)" \
     "$(echo "$ours" | cut -d' ' -f1)")  (aim: at least 20x; broken local files: $same)"
echo "link check, linkchecker / ours (wall): $(ratio "$(echo "$peer" | cut -d' ' -f2)" \
     "$(echo "$ours" | cut -d' ' -f2)")"
echo "ParseLinks / rg (CPU):                 $(ratio "$t_ours" "$t_rg")  (aim: at most 3x)"
echo "links and targets / rg (CPU):          $(ratio "$t_targets" "$t_rg_named")  (aim: at most 3x)"

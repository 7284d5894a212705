#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page checker against the Nu Html Checker (vnu.jar from the npm package vnu-jar, on
# Debian's Java runtime) on the same pages in the same run:
#  - agreement per kind on the python3-doc HTML tree and on bench/check_pages/ (hand-broken
#    pages): the share of vnu's findings we report at the same line (recall) and of ours
#    that vnu reports there (precision);
#  - wall time over the whole tree, on the same cores;
#  - the time per pass of checking a 1 MB page, as the editor does while typing.
# vnu is a peer for comparison only: it is installed into the bench's work folder.
# Usage: bench/check_vs_vnu.sh   (PM_BUILD_DIR picks the build folder, default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PM_BUILD_DIR:-$root/build}"
work="${TMPDIR:-/tmp}/pm-check-bench"
mkdir -p "$work"

need=()
[ -d /usr/share/doc/python3-doc/html ] || need+=(python3-doc)
command -v java >/dev/null || need+=(default-jre-headless)
command -v npm >/dev/null || need+=(npm)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
vnu="$work/node_modules/vnu-jar/build/dist/vnu.jar"
if [ ! -f "$vnu" ]; then
  (cd "$work" && npm install --silent --no-audit --no-fund vnu-jar >/dev/null)
fi
tree=$(readlink -f /usr/share/doc/python3-doc/html)
pages="$root/bench/check_pages"

cmake --build "$build" --target pennimore check_bench -j 2 >/dev/null
pm="$build/bin/pennimore"

# "wall cpu" seconds of a shell command, children included (its exit status says what it
# found: ignored). On a machine busy with other work the wall time holds waits for a core;
# the CPU time does not.
timed() {
  { TIMEFORMAT='%R %U %S'; time bash -c "$1" >/dev/null 2>&1 || true; } 2>&1 | tail -1 |
    awk '{printf "%.3f %.3f\n", $1, $2 + $3}'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{ if (b > 0) printf "%.1fx", a/b; else print "n/a" }'; }

# The site rules are left out: vnu checks each page on its own.
run_ours() { "$pm" --check --format json --rules=-site "$1" > "$2" || true; }
run_vnu() { java -jar "$vnu" --format json --skip-non-html --exit-zero-always "$1" 2> "$2" \
              >/dev/null || true; }

echo "tree: $tree ($(find -L "$tree" -name '*.html' | wc -l) pages), $(nproc) cores"
ours_t=$(timed "'$pm' --check --format json --rules=-site '$tree' > '$work/ours-tree.json'")
vnu_t=$(timed "java -jar '$vnu' --format json --skip-non-html --exit-zero-always '$tree' \
  2> '$work/vnu-tree.json'")
ours_s=${ours_t% *}; ours_cpu=${ours_t#* }
vnu_s=${vnu_t% *}; vnu_cpu=${vnu_t#* }
run_ours "$pages" "$work/ours-pages.json"
run_vnu "$pages" "$work/vnu-pages.json"

python3 - "$tree" "$work/ours-tree.json" "$work/vnu-tree.json" \
           "$pages" "$work/ours-pages.json" "$work/vnu-pages.json" <<'PY'
import json, os, re, sys, urllib.parse

# Kinds both checkers report; each vnu message and each of our rules maps to one.
VNU_KINDS = [
    ("duplicate-id", re.compile(r"^Duplicate ID ")),
    ("duplicate-attribute", re.compile(r"^Duplicate attribute ")),
    ("img-alt", re.compile(r"^An “img” element must have an “alt” attribute")),
    ("obsolete-element", re.compile(r"^The “[^”]+” element is obsolete")),
    ("obsolete-attribute", re.compile(r"^The “[^”]+” attribute on the “[^”]+” element is obsolete")),
    ("title", re.compile(r"child element “title”|^Element “title” must not be empty")),
    ("doctype", re.compile(r"[Dd]octype")),
    ("char-ref", re.compile(r"character reference|“&” did not start|[Cc]haracter reference")),
    ("parse", re.compile(r"^(Stray (end|start) tag|End tag “[^”]+” seen, but there were open|"
                         r"End tag for +“[^”]+” seen, but there were unclosed|"
                         r"Unclosed element|No “[^”]+” element in scope|End tag “[^”]+” violates|"
                         r"End of file seen|Self-closing syntax|Bad character|Saw “<|"
                         r"Start tag “[^”]+” seen in “table”|An “[^”]+” start tag seen but|"
                         r"Heading cannot be a child|Text not allowed in element “table”|"
                         r"Garbage after|No space between attributes|Saw a quote|"
                         r"Bogus comment|End of file inside|End tag “br”|"
                         r"Consecutive hyphens|“=” in an unquoted|Quote in|"
                         r"Non-space character|Misplaced non-space characters inside a table)")),
]
OUR_KINDS = {"parse-error": "parse", "duplicate-id": "duplicate-id",
             "duplicate-attribute": "duplicate-attribute", "img-alt": "img-alt",
             "obsolete-element": "obsolete-element", "obsolete-attribute": "obsolete-attribute",
             "title": "title", "doctype": "doctype", "char-ref": "char-ref"}

def vnu_items(path, root):
    try:
        data = json.load(open(path, encoding="utf-8"))
    except ValueError:
        return []
    items = []
    for m in data.get("messages", []):
        if m.get("type") != "error" and m.get("subType") != "warning":
            continue
        if m.get("type") == "info" and not m.get("subType"):
            continue
        kind = next((k for k, r in VNU_KINDS if r.search(m.get("message", ""))), None)
        if not kind or "url" not in m:
            continue
        page = os.path.realpath(urllib.parse.unquote(urllib.parse.urlparse(m["url"]).path))
        last = m.get("lastLine", m.get("firstLine", 0))
        first = m.get("firstLine", last)
        items.append((page, kind, first, last))
    return items

def our_items(path):
    data = json.load(open(path, encoding="utf-8"))
    items = []
    for f in data["findings"]:
        kind = OUR_KINDS.get(f["rule"])
        if kind:
            items.append((os.path.realpath(f["path"]), kind, f["line"]))
    return items

def compare(name, ours_path, vnu_path, root):
    ours = our_items(ours_path)
    theirs = vnu_items(vnu_path, root)
    ours_at = {}
    for page, kind, line in ours:
        ours_at.setdefault((page, kind), set()).add(line)
    theirs_at = {}
    for page, kind, first, last in theirs:
        theirs_at.setdefault((page, kind), []).append((first, last))
    print(f"\n{name}: agreement per kind (vnu {len(theirs)} findings, ours {len(ours)})")
    print(f"  {'kind':20} {'vnu':>6} {'ours':>6} {'recall':>8} {'precision':>10}")
    worst = 1.0
    for kind in [k for k, _ in VNU_KINDS]:
        t = [(p, a, b) for p, k, a, b in theirs if k == kind]
        o = [(p, l) for p, k, l in ours if k == kind]
        hit_t = sum(1 for p, a, b in t
                    if any(a - 1 <= l <= b for l in ours_at.get((p, kind), ())))
        hit_o = sum(1 for p, l in o
                    if any(a - 1 <= l <= b for a, b in theirs_at.get((p, kind), ())))
        recall = hit_t / len(t) if t else None
        precision = hit_o / len(o) if o else None
        fmt = lambda v: "   -" if v is None else f"{100 * v:6.1f}%"
        print(f"  {kind:20} {len(t):6} {len(o):6} {fmt(recall):>8} {fmt(precision):>10}")
        for v in (recall, precision):
            if v is not None:
                worst = min(worst, v)
    print(f"  lowest share: {100 * worst:.1f}% (target 95%)")

compare("python3-doc tree", sys.argv[2], sys.argv[3], sys.argv[1])
compare("hand-broken pages", sys.argv[5], sys.argv[6], sys.argv[4])
PY

echo
echo "whole tree, wall time: ours ${ours_s} s, vnu ${vnu_s} s: ours $(ratio "$vnu_s" "$ours_s") faster (target 20x)"
echo "whole tree, CPU time: ours ${ours_cpu} s, vnu ${vnu_cpu} s: $(ratio "$vnu_cpu" "$ours_cpu")"
echo "load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg)"
# What bounds the ratio: gumbo's own parse of every page against our whole check of it, on
# one thread; with every cost of ours gone, the CPU time ratio could reach vnu's CPU time
# over gumbo's share of ours.
shares=$("$build/bench/check_bench" "$tree")
echo "$shares"
share=$(echo "$shares" | sed -n 's/.*(\([0-9]*\)% of ours).*/\1/p')
echo "gumbo alone would be $(ratio "$vnu_cpu" "$(awk -v c="$ours_cpu" -v s="${share:-0}" \
  'BEGIN{print c * s / 100}')") faster than vnu in CPU time (the ceiling with gumbo as it is)"

# A 1 MB page: python3-doc pages joined (each page's own markup, faults and all).
big="$work/big.html"
: > "$big"
for f in $(find -L "$tree" -name '*.html' | sort); do
  cat "$f" >> "$big"
  [ "$(stat -c %s "$big")" -ge 1048576 ] && break
done
"$build/bench/check_bench" "$big" 30
vnu_big=$(timed "java -jar '$vnu' --format json --exit-zero-always '$big' 2>/dev/null")
echo "vnu on the same page (one run, JVM start included): wall ${vnu_big% *} s, cpu ${vnu_big#* } s"

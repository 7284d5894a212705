#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Find in files" through the main window against `rg -n` on the same tree: makes a tree of
# web pages (PM_BENCH_MB, 1000 by default; one line in four holds the word searched for, about
# 3,000 hits per MB) and runs build/bench/findinfiles_window_bench on it. With PM_BENCH_TREE set,
# the tree is made in that folder once and kept for the next runs (PM_BENCH_BUILD=0 skips the
# build, so the run can hold the bench lock without building under it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PM_BUILD_DIR:-$root/build}"
mb="${PM_BENCH_MB:-1000}"
command -v rg >/dev/null || apt-get install -y ripgrep
if [ "${PM_BENCH_BUILD:-1}" != 0 ]; then
  nice -n 19 cmake --build "$build" --target findinfiles_window_bench pmfind -j2
fi
if [ -n "${PM_BENCH_TREE:-}" ]; then
  tree="$PM_BENCH_TREE"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  tree="$work/tree"
fi
if [ ! -f "$tree/.complete-$mb" ]; then
if [ -e "$tree" ] && [ -n "${PM_BENCH_TREE:-}" ]; then
  echo "$tree exists but holds no complete tree of $mb MB: remove it first" >&2
  exit 1
fi
python3 - "$tree" "$mb" <<'PY'
import os, sys
top, mb = sys.argv[1], int(sys.argv[2])
hit = '<p>The <b>target</b> word sits in this paragraph of ordinary text, line {}.</p>\n'
miss = '<p>Nothing to see in this plain paragraph of some ordinary filler words {}.</p>\n'
for n in range(mb):
    folder = os.path.join(top, 'd%d' % (n // 20))
    os.makedirs(folder, exist_ok=True)
    parts, size, i = [], 0, 0
    while size < 1_000_000:
        line = (hit if i % 4 == 0 else miss).format(i)
        parts.append(line)
        size += len(line)
        i += 1
    with open(os.path.join(folder, 'p%d.html' % (n % 20)), 'w') as f:
        f.write('<html><body>\n' + ''.join(parts) + '</body></html>\n')
PY
touch "$tree/.complete-$mb"
fi
# Both sides search a tree already in the page cache: reading it from disk is measured by
# neither, whichever runs first.
find "$tree" -type f -name '*.html' -exec cat {} + > /dev/null
uptime
"$build/bench/findinfiles_window_bench" "$tree" target 2

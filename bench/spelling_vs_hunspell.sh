#!/usr/bin/env bash
# Spelling against hunspell in one run: the whole-page check of a 1 MB page of prose against
# `hunspell -l -H` on the same file, and the cost of a keystroke in a 5 MB page with spelling
# as you type on and off. Installs the peer (Debian's hunspell) when it is missing.
#   bench/spelling_vs_hunspell.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PM_BUILD_DIR:-$root/build}"
if ! command -v hunspell >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y -qq --no-install-recommends hunspell hunspell-en-us
fi
cmake --build "$build" --target spell_bench -j2
exec "$build/bench/spell_bench"

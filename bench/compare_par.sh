#!/usr/bin/env bash
# Formatting a 10 MB document of paragraphs with right justification:
# `quillora --print` (load, spool, every print step, to /dev/null) beside
# `par 66j` on the same file. Prints the best CPU seconds of three runs.
# Usage: bench/compare_par.sh [path/to/quillora]   (needs par: apt-get install par)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
quillora=${1:-build/quillora}
command -v par >/dev/null || { echo "par is not installed (apt-get install par)" >&2; exit 1; }
quillora=$(program_path "$quillora")

enter_scratch_dir
# Paragraphs of 40 to 160 words on one line each, a blank line between; the
# same text bench/print_bench.cpp makes.
awk 'BEGIN {
  n = split("the quick brown fox jumps over a lazy dog and keeps running far into woods while birds sing", w, " ")
  seed = 7; size = 0
  while (size < 10485760) {
    seed = (seed * 16807) % 2147483647; count = 40 + seed % 121; p = ""
    for (i = 0; i < count; i++) {
      seed = (seed * 16807) % 2147483647
      p = p (i ? " " : "") w[seed % n + 1]
    }
    printf "%s\n\n", p; size += length(p) + 2
  }
}' >"$dir/paras.txt"

"$quillora" --print paras.txt --printer /dev/null  # fails loudly before anything is timed
q=$(best_cpu "$quillora" --print paras.txt --printer /dev/null)
p=$(best_cpu sh -c 'par 66j <paras.txt')
echo "file:      $(wc -c <paras.txt) bytes"
echo "quillora:  ${q} s  (--print, justified, to /dev/null)"
echo "par 66j:   ${p} s"

#!/usr/bin/env bash
# Find and replace beside vim, on the same files, in one run:
#   - replacing every "the" (any case; about one word in twenty) by "THE" in
#     a 10 MB document: `quillora --headless` with Alt-F 3 (no questions)
#     and `vim -es` with :%s/\cthe/THE/g. Two documents: lines of 61 to 66
#     characters, each of which the window wraps (the search re-flows every
#     line it passes, as the window would), and lines that fit;
#   - a search that finds nothing ("zzqx") through 100 MB: Alt-F 1 and vim's
#     /zzqx.
# Both programs load the file first, so each is also timed loading it alone;
# the difference is the command's own time. Prints the best CPU seconds
# (user + system) of three runs.
# Usage: bench/compare_vim_find.sh [path/to/quillora]   (needs vim)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
quillora=${1:-build/quillora}
command -v vim >/dev/null || { echo "vim is not installed" >&2; exit 1; }
quillora=$(program_path "$quillora")

enter_scratch_dir

# Lines of words until a line passes WIDTH characters; "the", "The" or "THE"
# is one word in twenty. Usage: make_text SIZE WIDTH
make_text() {
  awk -v size="$1" -v width="$2" 'BEGIN {
    n = split("quick brown fox jumps over lazy dog and keeps running far into woods while birds sing loudly at dawn", w, " ")
    split("the The THE", t, " ")
    seed = 11; bytes = 0; line = ""
    while (bytes < size) {
      seed = (seed * 16807) % 2147483647
      word = (seed % 20 == 0) ? t[seed % 3 + 1] : w[seed % n + 1]
      line = line (line == "" ? "" : " ") word
      if (length(line) > width) { printf "%s\r\n", line; bytes += length(line) + 2; line = "" }
    }
  }'
}
make_text 10485760 60 >ten.txt
make_text 10485760 50 >fits.txt
make_text 104857600 60 >hundred.txt

printf '<A-f>3nthe<Enter>THE<Enter>' >replace.keys
printf '<A-f>1zzqx<Enter>' >search.keys
: >none.keys

q() { "$quillora" --headless --keys "$1" "$2"; }
v() { vim -u NONE -i NONE -N -es "$@" -c 'qa!'; }

# Fails loudly before anything is timed: neither program may leave a match
# (quillora's screen after the command, vim's written file).
if q replace.keys ten.txt | head -20 | grep -qw 'the\|The'; then
  echo "quillora left a match on its screen" >&2
  exit 1
fi
cp ten.txt check.txt
v -c '%s/\cthe/THE/g' -c 'w' check.txt
if grep -qw 'the\|The' check.txt; then
  echo "vim left a match" >&2
  exit 1
fi

row() { printf '%-40s %8s s\n' "$1" "$2"; }
for f in ten.txt fits.txt; do
  echo "10 MB ($f): $(wc -c <$f) bytes, $(grep -oiw 'the' $f | wc -l) matches"
  row "quillora load" "$(best_cpu q none.keys $f)"
  row "quillora load + replace all" "$(best_cpu q replace.keys $f)"
  row "vim load" "$(best_cpu v $f)"
  row "vim load + :%s/\\cthe/THE/g" "$(best_cpu v -c '%s/\cthe/THE/g' $f)"
done
echo "100 MB: $(wc -c <hundred.txt) bytes"
row "quillora load" "$(best_cpu q none.keys hundred.txt)"
row "quillora load + failed search" "$(best_cpu q search.keys hundred.txt)"
row "vim load" "$(best_cpu v hundred.txt)"
row "vim load + /zzqx" "$(best_cpu v -c 'silent! /zzqx' hundred.txt)"

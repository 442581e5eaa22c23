#!/usr/bin/env bash
# Spelling beside hunspell, on the same English text, in one run:
#   - listing the misspelled words of a 10 MB document: `quillora --spell`
#     and `hunspell -l`, both with the en_US dictionary (the lists are
#     compared first: the same words must come out);
#   - F7 in a 30 MB document, whose first misspelled word is on its second
#     line: `quillora --headless` loading it alone, and loading it and
#     answering F7; the difference is F7's own time.
# The text is made of the dictionary's own words, the common ones more
# often, with one word in forty misspelled (two letters swapped).
# Prints the best CPU seconds (user + system) of three runs.
# Usage: bench/compare_hunspell.sh [path/to/quillora]   (needs hunspell, hunspell-en-us)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
quillora=${1:-build/quillora}
command -v hunspell >/dev/null || { echo "hunspell is not installed" >&2; exit 1; }
dic=/usr/share/hunspell/en_US.dic
[ -r "$dic" ] || { echo "no $dic (install hunspell-en-us)" >&2; exit 1; }
quillora=$(program_path "$quillora")

enter_scratch_dir

# Usage: make_text SIZE
make_text() {
  awk -v size="$1" -F/ '
    NR > 1 && $1 ~ /^[a-z]+$/ && length($1) > 1 && count < 20000 { words[++count] = $1 }
    END {
      seed = 7; typo = 11; bytes = 0; line = ""
      while (bytes < size) {
        seed = (seed * 16807) % 2147483647
        typo = (typo * 48271) % 2147483647
        # A few hundred words make most of the text, as in prose.
        pick = (seed % 4 == 0) ? seed % count + 1 : seed % 300 + 1
        word = words[pick]
        if (typo % 40 == 0 && length(word) > 3) {
          word = substr(word, 1, 1) substr(word, 3, 1) substr(word, 2, 1) substr(word, 4)
        }
        if (seed % 13 == 2) word = word ","
        line = line (line == "" ? "" : " ") word
        if (length(line) > 66) { print line "."; bytes += length(line) + 2; line = "" }
      }
    }' "$dic"
}
make_text 10485760 >ten.txt
{ echo "A first line."; echo "Teh second line."; make_text 31457280; } >thirty.txt

q() { "$quillora" --dictionary en_US "$@"; }
h() { hunspell -d en_US -l "$@"; }

# Fails loudly before anything is timed: the two lists hold the same words.
q --spell ten.txt | sed 's/^[0-9]*: //' | sort -u >ours.txt || true
h ten.txt | sort -u >theirs.txt
if ! cmp -s ours.txt theirs.txt; then
  echo "the lists differ:" >&2
  diff ours.txt theirs.txt | head >&2
  exit 1
fi

printf '<F7>' >f7.keys
: >none.keys

row() { printf '%-40s %8s s\n' "$1" "$2"; }
echo "10 MB: $(wc -c <ten.txt) bytes, $(wc -w <ten.txt) words, $(wc -l <ours.txt) distinct misspellings"
row "quillora --spell" "$(best_cpu q --spell ten.txt)"
row "hunspell -l" "$(best_cpu h ten.txt)"
echo "30 MB: $(wc -c <thirty.txt) bytes"
row "quillora load" "$(best_cpu q --headless --keys none.keys thirty.txt)"
row "quillora load + F7" "$(best_cpu q --headless --keys f7.keys thirty.txt)"

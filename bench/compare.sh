#!/usr/bin/env bash
# Loading and saving an unchanged document, whole process, beside vim and
# cat: for each size, RUNS rounds of quillora (load, Alt-S, save over the
# file), vim (load, write a copy) and cat (a plain copy) one after the
# other, then the median seconds of each and the ratios.
# Usage: bench/compare.sh [path/to/quillora] [RUNS] [SIZES_MB...]
#   (defaults: build/quillora, 5 runs, 10 and 100 MB)
# FORM=marked or FORM=plain runs quillora with --form FORM (by default the
# document, plain ASCII, is read in the plain form). TEXT=czech or
# TEXT=japanese times UTF-8 prose in that language instead of ASCII.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
quillora=${1:-build/quillora}
runs=${2:-5}
shift $(($# > 2 ? 2 : $#))
sizes=("$@")
((${#sizes[@]})) || sizes=(10 100)
quillora=$(program_path "$quillora")
have_vim=true
command -v vim >/dev/null || { have_vim=false; echo "vim is not installed: its column is skipped"; }

enter_scratch_dir
printf '<A-s><Enter>y' >save.keys
form_option=()
[ -n "${FORM:-}" ] && form_option=(--form "$FORM")

# Prose of TEXT (bench/make_prose.sh): lines short enough that nothing is
# re-flowed when shown, so the saved file is the file loaded.
make_document() { "$here/make_prose.sh" "${TEXT:-ascii}" "$1"; }

# Wall-clock seconds of one run of the command.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

run_vim() { vim -u NONE -i NONE -n -es -c 'w! OUT' -c 'q!' v.txt; }
run_cat() { cat doc.txt >cat.txt; }

echo "text: ${TEXT:-ascii}"
printf '%8s %10s %10s %10s %12s %12s\n' size quillora vim cat quillora/vim quillora/cat
for mb in "${sizes[@]}"; do
  make_document "$mb" >doc.txt
  cp doc.txt q.txt
  "$quillora" "${form_option[@]}" --headless --keys save.keys q.txt >/dev/null
  cmp -s doc.txt q.txt || { echo "quillora changed the ${mb} MB document on saving" >&2; exit 1; }
  : >q.times; : >v.times; : >c.times
  for ((i = 0; i < runs; i++)); do
    cp doc.txt q.txt
    seconds "$quillora" "${form_option[@]}" --headless --keys save.keys q.txt >>q.times
    if $have_vim; then
      cp doc.txt v.txt
      seconds run_vim >>v.times
    fi
    seconds run_cat >>c.times
  done
  q=$(median <q.times)
  c=$(median <c.times)
  if $have_vim; then
    v=$(median <v.times)
    printf '%6s MB %10s %10s %10s %12s %12s\n' "$mb" "$q" "$v" "$c" "$(ratio "$q" "$v")" "$(ratio "$q" "$c")"
  else
    printf '%6s MB %10s %10s %10s %12s %12s\n' "$mb" "$q" - "$c" - "$(ratio "$q" "$c")"
  fi
  rm -f doc.txt q.txt v.txt OUT cat.txt
done

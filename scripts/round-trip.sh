#!/usr/bin/env bash
# Loads and saves every regular text file (no NUL byte) under the directories
# given, one headless run each, with Esc answering any question the load
# asks, and counts the files that come back byte for byte.
#
#   scripts/round-trip.sh [--program PATH] [--locale LOCALE] [--sample N]
#                         [--list FILE] [DIR...]
#
# DIRs default to /usr/share/doc and /usr/share/common-licenses; the locale
# to C.UTF-8. --sample N takes every Nth file only (a quick run: the test
# suite runs every 25th in the C and the C.UTF-8 locale; CI runs them all,
# about a minute a locale). Files that change are named on stderr (all of
# them with --list FILE, written there). Exit status 1 when a file changed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=$here/build/quillora
locale=C.UTF-8
sample=1
list=
dirs=()
while (($#)); do
  case "$1" in
    --program) program=$(realpath "$2"); shift 2 ;;
    --locale) locale=$2; shift 2 ;;
    --sample) sample=$2; shift 2 ;;
    --list) list=$2; shift 2 ;;
    *) dirs+=("$1"); shift ;;
  esac
done
((${#dirs[@]})) || dirs=(/usr/share/doc /usr/share/common-licenses)
# A system without one of them (a slim container) has fewer files to try.
present=()
for d in "${dirs[@]}"; do [[ -d $d ]] && present+=("$d"); done
((${#present[@]})) || { echo "round trip: none of ${dirs[*]} is there"; exit 0; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Questions asked while the window is drawn take the Escs; any Esc left over
# does nothing in the text. Then Alt-S, Enter for the name, Y to replace.
{
  for _ in $(seq 40); do printf '<Esc>'; done
  printf '<A-s><Enter>y'
} >"$work/keys"

# Regular files only (no links), and only text: a NUL byte makes a file one
# a document can't hold.
find "${present[@]}" -type f -print0 | sort -z |
  awk -v RS='\0' -v ORS='\0' -v n="$sample" '(NR - 1) % n == 0' >"$work/all"
total=0 same=0 changed=0 skipped=0
: >"$work/changed"
start=$(date +%s.%N)
while IFS= read -r -d '' file; do
  if LC_ALL=C grep -qaP '\x00' "$file" 2>/dev/null || [[ ! -r $file ]]; then
    skipped=$((skipped + 1))
    continue
  fi
  total=$((total + 1))
  copy=$work/file
  cp -- "$file" "$copy"
  chmod u+w "$copy"
  (cd "$work" && LC_ALL=$locale timeout 60 "$program" --headless --keys keys --dump /dev/null file) \
    >/dev/null 2>&1 || true
  if cmp -s -- "$file" "$copy"; then
    same=$((same + 1))
  else
    changed=$((changed + 1))
    printf '%s\n' "$file" >>"$work/changed"
  fi
done <"$work/all"
seconds=$(echo "$(date +%s.%N) - $start" | bc)
[[ -n $list ]] && cp "$work/changed" "$list"
head -20 "$work/changed" >&2
printf 'round trip in %s: %d text files, %d identical, %d changed (%d not text); %.0f s\n' \
  "$locale" "$total" "$same" "$changed" "$skipped" "$seconds"
((changed == 0))

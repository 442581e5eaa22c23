#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer, or when a
# command folder includes another command folder or the shell. Layers, from
# the bottom: platform, store, layout, display, editing, the command folders
# (files, search, block, print, help), spell, shell.
set -euo pipefail
cd "$(dirname "$0")/../src"

rank() {
  case "$1" in
    platform) echo 0 ;;
    store) echo 1 ;;
    layout) echo 2 ;;
    display) echo 3 ;;
    editing) echo 4 ;;
    files | search | block | print | help) echo 5 ;;
    spell) echo 6 ;;
    shell) echo 7 ;;
    *) echo 8 ;;
  esac
}

status=0
while IFS=: read -r file _ line; do
  from=${file%%/*}
  to=$(sed -n 's/^#include "\([^/"]*\)\/.*/\1/p' <<<"$line")
  [ -n "$to" ] && [ "$to" != "$from" ] || continue
  from_rank=$(rank "$from")
  to_rank=$(rank "$to")
  if ((to_rank > from_rank)) || { ((from_rank == 5)) && ((to_rank == 5)); }; then
    echo "layering: src/$file includes $to/: $line" >&2
    status=1
  fi
done < <(grep -rn '^#include "' --include='*.cpp' --include='*.hpp' .  | sed 's|^\./||')
exit $status

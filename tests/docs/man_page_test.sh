#!/usr/bin/env bash
# The manual page renders without a warning, names every option that
# --help names, and is installed with the program and the help file.
# Usage: man_page_test.sh SOURCE_DIR BUILD_DIR PROGRAM
set -euo pipefail
source_dir=$1 build_dir=$2 program=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$source_dir/docs"
page=$(MANWIDTH=80 MANPAGER=cat man --warnings ./quillora.1 2>"$work/warnings")
if [ -s "$work/warnings" ]; then
  echo "man reports:"; cat "$work/warnings"; exit 1
fi
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS ENVIRONMENT FILES "EXIT STATUS" EXAMPLES; do
  grep -q "^$section\$" <<<"$page" || { echo "no section $section"; exit 1; }
done
# Every option of the usage text is in the manual (man may hyphenate a long
# word at a line end, so look in the source).
for option in $("$program" --help | grep -oE -- '(^|[ ,])--?[a-zA-Z][-a-zA-Z]*' | tr -d ' ,' | sort -u); do
  grep -qF -- "$(sed 's/-/\\-/g' <<<"$option")" quillora.1 || { echo "the manual lacks $option"; exit 1; }
done

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
for installed in bin/quillora share/man/man1/quillora.1 share/quillora/qx.hlp; do
  [ -f "$work/prefix/$installed" ] || { echo "not installed: $installed"; exit 1; }
done
echo "man page: rendered, complete and installed"

# Shared by the comparison scripts (sourced, not run).

# The program to time as an absolute path, or a message and a failure when
# it has not been built: quillora=$(program_path PATH)
program_path() {
  [ -x "$1" ] || { echo "no program at $1 (build it first)" >&2; return 1; }
  realpath "$1"
}

# A scratch directory, made the current one and removed on exit; its path
# is in $dir.
enter_scratch_dir() {
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
  cd "$dir"
}

# Best user + system seconds of three runs of the command.
best_cpu() {
  local best=""
  for _ in 1 2 3; do
    local t
    t=$( { TIMEFORMAT='%U %S'; time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ print $1 + $2 }')
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
  done
  echo "$best"
}

#!/usr/bin/env bash
# The file fuzzer, built with AddressSanitizer and UndefinedBehaviorSanitizer:
# random files through load and save (see docs/files.md). CI runs it for a
# minute with seed 1. A longer run, or another seed:
#   scripts/fuzz-files.sh [SECONDS [SEED]]
# A file that fails is kept in the current directory as file-fuzz-SEED-N.bin;
# `build-sanitize/quillora_file_fuzz --file FILE` checks it again.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
seed=${2:-1}
export BUILD_DIR=${BUILD_DIR:-build-sanitize} BUILD_TYPE=${BUILD_TYPE:-Debug}
export CMAKE_ARGS=${CMAKE_ARGS:--DQUILLORA_SANITIZE=ON}
"$here/scripts/build.sh" quillora_file_fuzz
"$here/$BUILD_DIR/quillora_file_fuzz" --seed "$seed" --seconds "$seconds"

#!/usr/bin/env bash
# The key fuzzer, built with AddressSanitizer and UndefinedBehaviorSanitizer:
# random key scripts through the main loop over empty and loaded documents
# and pools as small as 600 bytes, the document store checked after every
# key, and each case bounded in time. CI runs it for a minute with seed 1.
# A longer run, or another seed (extra options go to the fuzzer; with
# --round-trip on the document each case leaves must also save, load and
# save again to the same bytes):
#   scripts/fuzz-keys.sh [SECONDS [SEED [--round-trip on]]]
# The case being run is kept in fuzz-keys-out/ (case.keys, case.txt,
# case.pool); `build-sanitize/quillora_key_fuzz --replay fuzz-keys-out`
# plays it again, and fuzz-keys-out/case.sh replays it with the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
seed=${2:-1}
shift $(( $# < 2 ? $# : 2 ))
export BUILD_DIR=${BUILD_DIR:-build-sanitize} BUILD_TYPE=${BUILD_TYPE:-Debug}
export CMAKE_ARGS=${CMAKE_ARGS:--DQUILLORA_SANITIZE=ON}
"$here/scripts/build.sh" quillora_key_fuzz
"$here/$BUILD_DIR/quillora_key_fuzz" --seed "$seed" --seconds "$seconds" "$@"

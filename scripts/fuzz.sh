#!/usr/bin/env bash
# The fuzzers, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# CI runs each for a minute with seed 1. A longer run, or another seed:
#   scripts/fuzz.sh files [SECONDS [SEED]]
#   scripts/fuzz.sh keys  [SECONDS [SEED [--round-trip on] [--form plain]]]
#
# files: random files (text in many scripts, valid UTF-8 and UTF-8 with
# bytes that make no character, code page 437, random bytes) through load
# and save in the marked and the plain form (see docs/files.md), the plain
# form also read by the file's own encoding, and into
# pools too small for them, often by only a few bytes: the window drawn over
# the full pool must keep every loaded word whole and apart. A file that
# fails is kept in the current directory as file-fuzz-SEED-N.bin;
# `build-sanitize/quillora_file_fuzz --file FILE` checks it again
# (FILE_FUZZ_POOL=BYTES sets the small pool).
#
# keys: random key scripts, typing characters of every UTF-8 length (wide
# ones, combining marks, emoji with joiners), through the main loop over
# empty and loaded documents (half of them read as a UTF-8 locale reads
# them, with UTF-8 words) and pools as small as 600 bytes or about as large as the
# document takes, the loaded and drawn document checked to hold the file's
# words, the document store checked after every key, and each case bounded
# in time. With --round-trip on (as
# in CI), the document each case leaves must also save, load and save again
# to the same words and line ends (wraps and hyphens may move). With --form
# plain (also in CI) the documents are plain files: loaded and saved they
# come back byte for byte, the words saved at the end are the document's,
# and save, load and save again gives the same bytes. The case being run is kept in fuzz-keys-out/ (case.keys, case.txt,
# case.pool, case.encoding); `build-sanitize/quillora_key_fuzz --replay fuzz-keys-out`
# plays it again, and fuzz-keys-out/case.sh replays it with the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:?usage: scripts/fuzz.sh files|keys [SECONDS [SEED [OPTIONS]]]}
case "$kind" in
  files | keys) ;;
  *) echo "scripts/fuzz.sh: unknown fuzzer '$kind' (files or keys)" >&2; exit 2 ;;
esac
seconds=${2:-60}
seed=${3:-1}
shift $(( $# < 3 ? $# : 3 ))
export BUILD_DIR=${BUILD_DIR:-build-sanitize} BUILD_TYPE=${BUILD_TYPE:-Debug}
export CMAKE_ARGS=${CMAKE_ARGS:--DQUILLORA_SANITIZE=ON}
target=quillora_${kind%s}_fuzz
"$here/scripts/build.sh" "$target"
"$here/$BUILD_DIR/$target" --seed "$seed" --seconds "$seconds" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (behaviour tests and
# real-terminal tests).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh"
cd "$here/${BUILD_DIR:-build}"
ctest --output-on-failure -j "$(nproc)" "$@"

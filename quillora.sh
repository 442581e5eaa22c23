#!/usr/bin/env bash
# Installs what is missing, builds, and runs Quillora with the given arguments.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh" quillora >&2
exec "$here/build/quillora" "$@"

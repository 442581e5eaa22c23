#!/usr/bin/env bash
# Installs the Debian packages Quillora needs to build and test, if missing.
set -euo pipefail
packages=(g++ cmake make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev
          libvterm-dev libutf8proc-dev libhunspell-dev hunspell hunspell-en-us tmux man-db groff-base)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

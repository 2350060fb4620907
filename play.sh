#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

if [[ ! -x build/vorbley ]]; then
  echo "The build did not produce the game (build/vorbley)." >&2
  exit 1
fi
# Started from its own folder, so that the window choice ("fullscreen.stt",
# kept in the current folder) lands beside the other files it keeps.
cd build
exec ./vorbley "$@"

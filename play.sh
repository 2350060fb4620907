#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

if [[ ! -x build/vorbley ]]; then
  echo "Vorbley is not built yet: the engine builds, but the game program"
  echo "(build/vorbley) does not exist in this version. Run ./test.sh to see"
  echo "what works so far."
  exit 1
fi
exec build/vorbley "$@"

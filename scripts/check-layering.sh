#!/usr/bin/env bash
# Only engine/sdl/ may include SDL: the game, the formats library and the
# portable engine must build and run on the headless twins too.
set -euo pipefail
cd "$(dirname "$0")/.."
offenders=$(grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' game formats engine \
              --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' 2>/dev/null |
            grep -v '^engine/sdl/' || true)
if [[ -n "$offenders" ]]; then
  echo "error: these files include SDL outside engine/sdl/:" >&2
  echo "$offenders" >&2
  exit 1
fi
echo "layering: no SDL include outside engine/sdl/"

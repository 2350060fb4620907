# program_lib.sh: helpers for the end-to-end tests of the game program itself;
# source it after lib.sh. Each test runs the real program from a fresh folder
# of its own that holds a copy of the built program and its data.
#
#   program_prepare PROGRAM DATA [MISSING]  the folder $GAME: the program, and
#                                  the data as a tree of links (less the file
#                                  MISSING, relative to data/)
#   program_start NAME [VAR=VALUE...]  start $GAME/vorbley with $GAME as the
#                                  current folder, in the environment given
#   shown_window TITLE [SECONDS]   the id of the window once it is on screen
#   game_window [SECONDS]          the game window, on screen and holding the
#                                  keyboard focus
#   tap WINDOW KEY...              press and release each key in turn
#   window_in_tree TITLE [SECONDS] the id of a window found by its title in the
#                                  window tree (SDL's message boxes carry no
#                                  name that xdotool search matches)
#   click WINDOW X Y               a left click at a window point
#   shot WINDOW NAME               a screenshot, $E2E_TMP/NAME.rgb; prints "W H"
#   rgb NAME X Y                   "R G B" of a pixel of that screenshot
#   is_gold "R G B" / is_navy "R G B"
#   green_share NAME WxH+X+Y       the share of green pixels in a region, 0 to 1
#   wait_for WINDOW X Y TEST SECONDS   until the pixel passes the test
#   wait_resting WINDOW X Y TEST SECONDS  until the pixel passes the test in
#                                  two screenshots half a second apart
#   menu_ready WINDOW X Y SECONDS  until the main menu rests with Play lit,
#                                  X Y being the Play item's point
#   dialog_ready WINDOW            until the start-up dialog is drawn, Ok lit
#   wait_green WINDOW WxH+X+Y SECONDS  until the region shows the ticked box
#   wait_changed WINDOW NAME WxH+X+Y SECONDS  until the region differs from
#                                  that of screenshot NAME
#   quit_from_menu WINDOW X Y      Down until the menu's Quit item (lit pixel at
#                                  X Y) is lit, then Return
#   expect_bytes FILE HEX WHAT     the file holds exactly these bytes
# Game pictures are 640 x 480 shown at 2x on the 1600 x 1200 display, so a
# picture point (x, y) is the window point (2x, 2y); the dialog is at 2x too.

GAME=""
declare -A SHOT_WIDTH=()

program_prepare() {
  local program="$1" data="$2" missing="${3:-}"
  GAME="$E2E_TMP/game"
  mkdir -p "$GAME"
  cp "$program" "$GAME/vorbley"
  cp -rs "$(cd "$data" && pwd)" "$GAME/data"
  if [[ -n "$missing" ]]; then
    rm "$GAME/data/$missing" || e2e_fail "no $missing to take away"
  fi
}

program_start() {
  local name="$1"
  shift
  pushd "$GAME" >/dev/null
  # The dummy audio driver plays (silently) where there is no sound card.
  e2e_launch "$name" env SDL_AUDIODRIVER=dummy "$@" ./vorbley
  popd >/dev/null
}

tap() {
  local window="$1" key
  shift
  for key in "$@"; do
    e2e_keydown "$window" "$key"
    sleep 0.2
    e2e_keyup "$window" "$key" 2>/dev/null || true
    # A key that closed its window (or moved the focus) was pressed on the
    # server but would be released only by a message to the old window:
    # release it on the server too, or the next window finds it held.
    xdotool keyup "$key"
    sleep 0.12
  done
}

shown_window() {
  local title="$1" seconds="${2:-10}" id i
  id="$(e2e_wait_window "$title" "$seconds")"
  for ((i = 0; i < seconds * 20; i++)); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      echo "$id"
      return 0
    fi
    sleep 0.05
  done
  e2e_fail "the window '$title' never came on screen"
}

# Without a window manager the focus reaches a new window only through the
# pointer, and SDL takes a focus change a moment after X reports it: a key
# pressed in between is one the game saw held at the focus, and ignores.
game_window() {
  local id
  # Inside $(...) a failed step does not end the function by itself.
  id="$(shown_window "Vorbley" "${1:-30}")" || exit 1
  e2e_focus "$id"
  sleep 0.4
  echo "$id"
}

window_in_tree() {
  local title="$1" seconds="${2:-10}" i id
  for ((i = 0; i < seconds * 10; i++)); do
    id="$(xwininfo -root -tree | awk -v t="\"$title\":" 'index($0, t) { print $1; exit }')"
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "no window named '$title' in the window tree"
}

click() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep 0.1
}

shot() {
  local size
  size="$(e2e_screenshot "$1" "$E2E_TMP/$2")"
  SHOT_WIDTH[$2]="${size%% *}"
  echo "$size"
}

rgb() { e2e_pixel "$E2E_TMP/$1.rgb" "${SHOT_WIDTH[$1]}" "$2" "$3"; }

is_gold() { local r g b; read -r r g b <<<"$1"; ((r > 190 && g > 110 && b < 130)); }
not_gold() { ! is_gold "$1"; }
is_navy() { local r g b; read -r r g b <<<"$1"; ((b > r + 20 && b > g && r < 120)); }
green_share() {
  convert "$E2E_TMP/$1.png" -crop "$2" +repage -fx '(g > r + 0.12 && g > b + 0.12) ? 1 : 0' \
    -format '%[fx:mean]' info:
}

wait_for() {
  local window="$1" x="$2" y="$3" test="$4" seconds="$5" i
  for ((i = 0; i < seconds * 4; i++)); do
    shot "$window" waiting >/dev/null 2>&1 || true
    "$test" "$(rgb waiting "$x" "$y" 2>/dev/null || echo '0 0 0')" && return 0
    sleep 0.25
  done
  return 1
}

# What slides in (the menu's panels, a level's intro panel) passes its gold
# rims over many points on the way; a point that stays as tested for half a
# second is one where the picture has come to rest.
wait_resting() {
  local window="$1" x="$2" y="$3" test="$4" seconds="$5" i
  for ((i = 0; i < seconds * 2; i++)); do
    if wait_for "$window" "$x" "$y" "$test" 1; then
      sleep 0.5
      shot "$window" resting >/dev/null 2>&1 || true
      "$test" "$(rgb resting "$x" "$y" 2>/dev/null || echo '0 0 0')" && return 0
    fi
  done
  return 1
}

# The menu keys act only once both panels are in: Play lit and Options not,
# the same half a second later. Options is 138 window pixels below Play.
menu_ready() {
  local window="$1" x="$2" y="$3" seconds="$4" i
  for ((i = 0; i < seconds; i++)); do
    wait_resting "$window" "$x" "$y" is_gold 1 && is_navy "$(rgb resting "$x" $((y + 138)))" && return 0
  done
  return 1
}

# The dialog draws Ok with the focus on its first frame. Its keys count only
# once SDL has handed it the keyboard focus, a moment later, and nothing on
# screen shows when: Down is pressed until the focus is seen to leave Ok,
# then Up until it is back. From then on every key acts.
dialog_ready() {
  local window="$1" i
  wait_for "$window" 600 368 is_gold 10 || e2e_fail "the start-up dialog never showed Ok with the focus"
  for ((i = 0; i < 10; i++)); do
    tap "$window" Down
    wait_for "$window" 600 368 not_gold 1 && break
  done
  wait_for "$window" 600 368 not_gold 1 || e2e_fail "the start-up dialog never took a key"
  for ((i = 0; i < 10; i++)); do
    tap "$window" Up
    wait_for "$window" 600 368 is_gold 1 && return 0
  done
  e2e_fail "the dialog's focus did not come back to Ok"
}

wait_green() {
  local window="$1" region="$2" seconds="$3" i
  for ((i = 0; i < seconds * 4; i++)); do
    shot "$window" waiting >/dev/null 2>&1 || true
    awk -v s="$(green_share waiting "$region" 2>/dev/null || echo 0)" 'BEGIN { exit !(s > 0.05) }' && return 0
    sleep 0.25
  done
  return 1
}

wait_changed() {
  local window="$1" before="$2" region="$3" seconds="$4" i
  for ((i = 0; i < seconds * 4; i++)); do
    shot "$window" waiting >/dev/null 2>&1 || true
    [[ "$(e2e_region_sum "$E2E_TMP/waiting.png" "$region")" != "$(e2e_region_sum "$E2E_TMP/$before.png" "$region")" ]] &&
      return 0
    sleep 0.25
  done
  return 1
}

# Down on Quit keeps Quit, so a Down lost on a loaded machine is simply
# pressed again instead of leaving Return to choose another item.
quit_from_menu() {
  local window="$1" x="$2" y="$3" i
  for ((i = 0; i < 6; i++)); do
    tap "$window" Down
    wait_for "$window" "$x" "$y" is_gold 1 && break
  done
  wait_for "$window" "$x" "$y" is_gold 1 || e2e_fail "the menu's Quit item never lit"
  tap "$window" Return
}

expect_bytes() {
  local file="$1" hex="$2" what="$3" got
  [[ -f "$file" ]] || e2e_fail "$what: $(basename "$file") was not written"
  got="$(od -An -tx1 -v "$file" | tr -d ' \n')"
  [[ "$got" == "$hex" ]] || e2e_fail "$what: $(basename "$file") holds $got, expected $hex"
}

# Files as the program writes them: the initial high scores, the default
# preferences with the given last position played, and the window choice.
INITIAL_HIGHS="63616e0032000000676572002800000075736100""1e000000697461001400000066726100""0a000000"
prefs_bytes() { printf '320032000100000005000000%02x000000' "$1"; }

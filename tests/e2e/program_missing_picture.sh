#!/usr/bin/env bash
# A picture missing from the data folder: the "file not found" message box
# names the file; once dismissed with Return the program goes on without it,
# and ends normally.
#   program_missing_picture.sh PROGRAM DATA
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/program_lib.sh"

e2e_start_display 1600x1200
program_prepare "$1" "$2" intro/introanim.bmp
program_start game

D="$(shown_window "Welcome to Vorbley !" 30)"
dialog_ready "$D"
tap "$D" Return
B="$(window_in_tree "file not found" 30)"
e2e_wait_output game "^file not found: .*/data/intro/introanim\.bmp\$" 5 ||
  e2e_fail "the message does not name the missing file"
grep -q "file not found: $GAME/data/intro/introanim.bmp" "$E2E_TMP/game.out" ||
  e2e_fail "the message names another path than the program's own data folder"
e2e_focus "$B"
xdotool key Return
box_shown() { xwininfo -root -tree | grep -q '"file not found":'; }
for ((i = 0; i < 50; i++)); do
  box_shown || break
  sleep 0.1
done
box_shown && e2e_fail "Return did not dismiss the message box"

G="$(game_window 10)"
menu_ready "$G" 180 410 20 || e2e_fail "the menu did not go on after the message"
quit_from_menu "$G" 180 686
e2e_wait_exit game 20
[[ "$E2E_STATUS" == 0 ]] || e2e_fail "the program ended with status $E2E_STATUS"
expect_bytes "$GAME/highs.raw" "$INITIAL_HIGHS" "missing picture"
echo "missing picture: all passed"

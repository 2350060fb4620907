#!/usr/bin/env bash
# Closing the game window during play ends the program cleanly, with every
# file saved as at a normal end.
#   program_close_in_play.sh PROGRAM DATA
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/program_lib.sh"

e2e_start_display 1600x1200
program_prepare "$1" "$2"
program_start game

D="$(shown_window "Welcome to Vorbley !" 30)"
dialog_ready "$D"
tap "$D" Return
G="$(game_window)"
menu_ready "$G" 180 410 20 || e2e_fail "the menu never showed"
tap "$G" Return
wait_for "$G" 800 666 is_gold 10 || e2e_fail "the level selection did not open"
tap "$G" Return
# In play: the intro panel stands over the level, and the first step sends
# it away.
wait_resting "$G" 344 360 is_gold 20 || e2e_fail "the level's intro panel never came to rest"
tap "$G" Right
wait_for "$G" 344 360 not_gold 20 || e2e_fail "a step did not send the intro panel away"
e2e_close_request "$G"
e2e_wait_exit game 20
[[ "$E2E_STATUS" == 0 ]] || e2e_fail "the program ended with status $E2E_STATUS"
expect_bytes "$GAME/highs.raw" "$INITIAL_HIGHS" "closed in play"
expect_bytes "$GAME/preferences.raw" "$(prefs_bytes 1)" "closed in play"
expect_bytes "$GAME/fullscreen.stt" "01" "closed in play"
echo "close in play: all passed"

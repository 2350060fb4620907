#!/usr/bin/env bash
# "Play Full Screen" ticked with Space, then Ok: the game fills the screen
# and "fullscreen.stt" holds 0; the next start shows the box ticked, and
# Quit clicked there ends the program without a game window, the choice kept.
# Under a window manager, as on a desktop.
#   program_full_screen.sh PROGRAM DATA
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/program_lib.sh"

BOX="30x30+370+282"  # the box itself, at 2x in the dialog

e2e_start_display 1600x1200
e2e_start_window_manager
program_prepare "$1" "$2"

program_start first
D="$(shown_window "Welcome to Vorbley !" 30)"
e2e_focus "$D"
dialog_ready "$D"
shot "$D" unticked >/dev/null
[[ "$(green_share unticked "$BOX")" == 0 ]] || e2e_fail "the box starts ticked on a first run"
tap "$D" Tab space
wait_green "$D" "$BOX" 10 || e2e_fail "Space did not tick the box"
tap "$D" Return

G="$(game_window)"
e2e_wait_geometry "$G" "1600 1200 0 0" 10 || e2e_fail "the game is not full screen: '$(e2e_geometry "$G")'"
# The picture at 2x in the middle of the screen: Play lit.
menu_ready "$G" 340 530 20 || e2e_fail "the menu never showed full screen"
quit_from_menu "$G" 340 806
e2e_wait_exit first 20
[[ "$E2E_STATUS" == 0 ]] || e2e_fail "the first run ended with status $E2E_STATUS"
expect_bytes "$GAME/fullscreen.stt" "00" "after full screen"

program_start second
D="$(shown_window "Welcome to Vorbley !" 30)"
dialog_ready "$D"
wait_green "$D" "$BOX" 10 || e2e_fail "the next start does not show the box ticked"
click "$D" 435 368
e2e_wait_exit second 20
[[ "$E2E_STATUS" == 0 ]] || e2e_fail "Quit ended the program with status $E2E_STATUS"
xdotool search --name '^Vorbley$' >/dev/null 2>&1 && e2e_fail "a game window opened after Quit"
expect_bytes "$GAME/fullscreen.stt" "00" "after Quit"
echo "full screen: all passed"

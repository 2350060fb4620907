#!/usr/bin/env bash
# A first run of the real program: the start-up dialog, Ok, the menu once the
# panels are in, the options and the controls and back, the level selection,
# position 1 with its intro panel, Escape out of the game, and Quit. The
# program ends with 0 and leaves the initial high scores, the preferences
# with position 1 and the window choice behind.
#   program_first_run.sh PROGRAM DATA
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/program_lib.sh"

e2e_start_display 1600x1200
program_prepare "$1" "$2"
program_start game

D="$(shown_window "Welcome to Vorbley !" 30)"
[[ "$(e2e_geometry "$D")" == "720 420 440 390" ]] ||
  e2e_fail "the dialog is '$(e2e_geometry "$D")', expected 720 x 420 centred"
dialog_ready "$D"
shot "$D" dialog >/dev/null
is_navy "$(rgb dialog 385 368)" || e2e_fail "Quit is lit: $(rgb dialog 385 368)"
[[ "$(convert "$E2E_TMP/dialog.png" -format %k info:)" -gt 200 ]] || e2e_fail "the dialog shows no picture"
tap "$D" Return

G="$(game_window)"
read -r gw gh _ < <(e2e_geometry "$G")
[[ "$gw $gh" == "1280 960" ]] || e2e_fail "the game window is $gw x $gh, expected 640 x 480 at 2x"
xdotool search --name "^Welcome to Vorbley !\$" >/dev/null 2>&1 && e2e_fail "the dialog is still open"

# The menu once the panels are in: Play lit, Options not.
menu_ready "$G" 180 410 20 || e2e_fail "the menu never rested with Play lit and Options not"

# Down, Return: the options, on the music row.
tap "$G" Down Return
wait_for "$G" 60 334 is_gold 10 || e2e_fail "the options did not open on the music row"
shot "$G" options >/dev/null
# The controls row (three down), Return: the controls; Escape comes back to
# the options, not to the menu; Escape again leaves the options.
tap "$G" Down Down Down Return
wait_changed "$G" options 1280x500+0+260 10 || e2e_fail "the controls screen did not open"
tap "$G" Escape
wait_for "$G" 60 666 is_gold 10 || e2e_fail "Escape on the controls did not go back to the options' controls row"
tap "$G" Escape
wait_for "$G" 180 548 is_gold 10 || e2e_fail "Escape did not go back to the menu on Options"

# Up, Up, Return: the level selection with Play lit; Return plays position 1.
tap "$G" Up Up Return
wait_for "$G" 800 666 is_gold 10 || e2e_fail "the level selection's Play button is not lit"
shot "$G" selection >/dev/null
tap "$G" Return
# The intro panel (its gold rim) comes to stand in the middle over the level.
wait_resting "$G" 344 360 is_gold 20 || e2e_fail "no intro panel in the middle of the level"
shot "$G" play >/dev/null
[[ "$(e2e_region_sum "$E2E_TMP/play.png" 1280x800+0+160)" != "$(e2e_region_sum "$E2E_TMP/selection.png" 1280x800+0+160)" ]] ||
  e2e_fail "the level did not start"

# Escape leaves the game: the menu comes back with Play lit.
tap "$G" Escape
menu_ready "$G" 180 410 20 || e2e_fail "Escape did not lead back to the menu"
quit_from_menu "$G" 180 686
e2e_wait_exit game 20
[[ "$E2E_STATUS" == 0 ]] || e2e_fail "the program ended with status $E2E_STATUS"

expect_bytes "$GAME/highs.raw" "$INITIAL_HIGHS" "first run"
expect_bytes "$GAME/preferences.raw" "$(prefs_bytes 1)" "first run"
expect_bytes "$GAME/fullscreen.stt" "01" "first run"
echo "first run: all passed"

#!/usr/bin/env bash
# The start-up dialog alone: Help asks the desktop to open the help page and
# leaves the dialog open; Escape and the close box do nothing; a click ticks
# the box; Quit (reached with the arrow keys) ends the program with 0 and
# opens no game window, and "fullscreen.stt" keeps the choice as it was.
#   program_dialog.sh PROGRAM DATA
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/program_lib.sh"

e2e_start_display 1600x1200
program_prepare "$1" "$2"
# The desktop's opener, as SDL calls it: here it only notes what it was asked.
mkdir -p "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/xdg-open" <<OPENER
#!/bin/sh
echo "\$@" >>"$E2E_TMP/opened"
OPENER
chmod +x "$E2E_TMP/bin/xdg-open"
program_start game "PATH=$E2E_TMP/bin:$PATH"

D="$(shown_window "Welcome to Vorbley !" 30)"
dialog_ready "$D"
# Help: the mouse on the button at its place (8, 171) in the dialog.
click "$D" 90 368
for ((i = 0; i < 50; i++)); do
  [[ -s "$E2E_TMP/opened" ]] && break
  sleep 0.1
done
[[ "$(cat "$E2E_TMP/opened" 2>/dev/null)" == "file://$GAME/data/help/index.html" ]] ||
  e2e_fail "Help asked to open '$(cat "$E2E_TMP/opened" 2>/dev/null)'"
[[ -f "$GAME/data/help/index.html" ]] || e2e_fail "there is no help page to open"

tap "$D" Escape
e2e_close_request "$D"
sleep 0.5
xdotool search --name '^Welcome to Vorbley !$' >/dev/null || e2e_fail "the dialog closed without an answer"
kill -0 "${E2E_PIDS[game]}" 2>/dev/null || e2e_fail "the program ended without an answer"

# The box ticked by a click, then Quit: the choice is not taken.
click "$D" 383 298
wait_green "$D" 30x30+370+282 10 || e2e_fail "the click did not tick the box"
# Focus from the box (clicked) to Help, then Quit; Return presses it.
tap "$D" Right Right Return
e2e_wait_exit game 20
[[ "$E2E_STATUS" == 0 ]] || e2e_fail "Quit ended the program with status $E2E_STATUS"
xdotool search --name '^Vorbley$' >/dev/null 2>&1 && e2e_fail "a game window opened after Quit"
expect_bytes "$GAME/fullscreen.stt" "01" "Quit with the box ticked"
[[ ! -e "$GAME/highs.raw" && ! -e "$GAME/preferences.raw" ]] || e2e_fail "Quit in the dialog wrote the game's files"
echo "dialog: all passed"

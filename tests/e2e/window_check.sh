#!/usr/bin/env bash
# The real game window under Xvfb, through the window-check tool: the window
# size and place, every kind of key seen held and then released, the pointer
# in picture coordinates, the test pattern on screen at 2x without blur, the
# freeze while another window has the focus, Alt+Enter to full screen and
# back, and the three ways out (close box, destroyed window, Escape).
#   window_check.sh PATH-TO-window-check
source "$(dirname "$0")/lib.sh"

WINDOW_CHECK="$1"
TITLE="Vorbley window check"
e2e_start_display 1600x1200

start_check() {  # start_check NAME [ARGS...]: launch, wait until it presents; sets W
  local name="$1"
  shift
  e2e_launch "$name" "$WINDOW_CHECK" "$@"
  e2e_wait_output "$name" '^ready$' 20 || e2e_fail "$name never became ready"
  W="$(e2e_wait_window "$TITLE")"
}

expect_pixel() {  # expect_pixel FILE.rgb WIDTH X Y "R G B" WHAT
  local got
  got="$(e2e_pixel "$1" "$2" "$3" "$4")"
  [[ "$got" == "$5" ]] || e2e_fail "$6: pixel ($3, $4) is '$got', expected '$5'"
}

hold_and_release() {  # hold_and_release KEY "NAMES SHOWN"
  local key="$1" shown="$2" from
  from="$(e2e_mark wc)"
  e2e_keydown "$W" "$key"
  e2e_wait_output wc "^frame [0-9]+ keys ${shown}\$" 3 "$from" ||
    { e2e_keyup "$W" "$key"; e2e_fail "$key was not seen held as '$shown'"; }
  from="$(e2e_mark wc)"
  e2e_keyup "$W" "$key"
  e2e_wait_output wc '^frame [0-9]+ keys none$' 3 "$from" || e2e_fail "$key was not seen released"
}

PANEL="1280x240+0+720"  # where the frame counter is shown, in the window at 2x

# The panel's checksum in a screenshot of the window taken now.
panel_now() {
  e2e_screenshot "$W" "$E2E_TMP/panel-now" >/dev/null
  e2e_region_sum "$E2E_TMP/panel-now.png" "$PANEL"
}

# Until the frame counter stands still (the window is away): two screenshots
# some frames apart show the same panel.
wait_frozen() {
  local i before
  for ((i = 0; i < 50; i++)); do
    before="$(panel_now)"
    sleep 0.1
    [[ "$(panel_now)" == "$before" ]] && return 0
  done
  return 1
}

# Until the panel differs from that of screenshot NAME (the counter runs).
wait_panel_changed() {
  local name="$1" i
  for ((i = 0; i < 50; i++)); do
    [[ "$(panel_now)" != "$(e2e_region_sum "$E2E_TMP/$name.png" "$PANEL")" ]] && return 0
    sleep 0.1
  done
  return 1
}

# Until the window's size is "W H", wherever it stands.
wait_size() {
  local want="$1" i ww wh
  for ((i = 0; i < 100; i++)); do
    read -r ww wh _ < <(e2e_geometry "$W")
    [[ "$ww $wh" == "$want" ]] && return 0
    sleep 0.05
  done
  return 1
}

# Until a screenshot shows the pattern's first bar at its place for a
# picture drawn at 2x from (OX, OY).
wait_pattern() {  # wait_pattern WIDTH OX OY NAME
  local width="$1" ox="$2" oy="$3" name="$4" i
  for ((i = 0; i < 50; i++)); do
    e2e_screenshot "$W" "$E2E_TMP/$name" >/dev/null
    [[ "$(e2e_pixel "$E2E_TMP/$name.rgb" "$width" $((ox + 80)) $((oy + 360)))" == "255 255 255" ]] && return 0
    sleep 0.1
  done
  return 1
}

# The eight bars (RGB of the 565 colours) and the one-pixel checkerboard,
# for a picture drawn at 2x from (ox, oy) in a screenshot of the given width.
check_pattern() {  # check_pattern FILE.rgb WIDTH OX OY WHAT
  local file="$1" width="$2" ox="$3" oy="$4" what="$5" i x y colour
  local bars=("255 255 255" "255 255 0" "0 255 255" "0 255 0" "255 0 255" "255 0 0" "0 0 255" "0 0 0")
  for i in 0 1 2 3 4 5 6 7; do
    expect_pixel "$file" "$width" $((ox + (80 * i + 40) * 2)) $((oy + 360)) "${bars[$i]}" "$what bar $i"
  done
  # Each picture pixel is a sharp 2 x 2 square: no grey anywhere.
  for y in 0 1 2 3 4 5; do
    for x in 0 1 2 3 4 5; do
      colour="0 0 0"
      (((x / 2 + y / 2) % 2 == 1)) && colour="255 255 255"
      expect_pixel "$file" "$width" $((ox + x)) $((oy + y)) "$colour" "$what checkerboard"
    done
  done
}

# --- 1. window, keys, pointer, pattern, freeze, full screen, close box ----
start_check wc
# 1600 x 1200 fits 2x exactly; the window is centred.
[[ "$(e2e_geometry "$W")" == "1280 960 160 120" ]] ||
  e2e_fail "window geometry is '$(e2e_geometry "$W")', expected 2x centred"

while read -r key shown; do
  hold_and_release "$key" "$shown"
done <<'KEYS'
Left LEFT
Up UP
Down DOWN
Right RIGHT
space SPACE
Return RETURN
KP_Enter RETURN
Shift_L L_SHIFT R_SHIFT
Shift_R L_SHIFT R_SHIFT
Control_L R_CONTROL L_CONTROL
Control_R R_CONTROL L_CONTROL
Alt_L MENU
a A
z Z
p P
0 0
1 1
F1 F1
F12 F12
BackSpace BACK
Tab TAB
KP_Insert NUM0
KP_Add ADD
semicolon OEM_1
minus OEM_MINUS
apostrophe OEM_7
KEYS

# Two keys at once.
from="$(e2e_mark wc)"
e2e_keydown "$W" Left
e2e_keydown "$W" space
e2e_wait_output wc '^frame [0-9]+ keys LEFT SPACE$' 3 "$from" || e2e_fail "Left and Space together"
e2e_keyup "$W" space
e2e_keyup "$W" Left
e2e_wait_output wc '^frame [0-9]+ keys none$' 3 "$from" || e2e_fail "Left and Space released"

# The pointer in picture pixels: window point (201, 101) at 2x is (100, 50).
from="$(e2e_mark wc)"
xdotool mousemove --window "$W" 201 101
e2e_wait_output wc '^frame [0-9]+ mouse 100 50 up$' 3 "$from" || e2e_fail "pointer inside"
xdotool mousedown 1
e2e_wait_output wc '^frame [0-9]+ mouse 100 50 down$' 3 "$from" || e2e_fail "left button down"
xdotool mouseup 1
e2e_wait_output wc '^frame [0-9]+ mouse 100 50 up$' 3 "$(e2e_mark wc)" ||
  e2e_wait_output wc 'mouse 100 50 up$' 3 "$from" || e2e_fail "left button up"
xdotool mousemove 150 110  # left of and above the window: negative
e2e_wait_output wc '^frame [0-9]+ mouse -5 -5 up$' 3 "$from" || e2e_fail "pointer outside"

# The picture at 2x: bars and a sharp checkerboard.
read -r sw sh < <(e2e_screenshot "$W" "$E2E_TMP/windowed")
[[ "$sw $sh" == "1280 960" ]] || e2e_fail "screenshot is $sw x $sh"
check_pattern "$E2E_TMP/windowed.rgb" 1280 0 0 "windowed"

# Another window takes the focus: the frame counter stops, keys that arrive
# meanwhile are not acted on, and all goes on once the focus is back.
e2e_launch logo xlogo -geometry 100x100+0+0
LOGO="$(e2e_wait_window xlogo)"
e2e_focus "$LOGO"
wait_frozen || e2e_fail "the frame counter did not stop without the focus"
from="$(e2e_mark wc)"
e2e_screenshot "$W" "$E2E_TMP/frozen1" >/dev/null
e2e_keydown "$W" a
sleep 0.6
e2e_screenshot "$W" "$E2E_TMP/frozen2" >/dev/null
[[ "$(e2e_region_sum "$E2E_TMP/frozen1.png" "$PANEL")" == "$(e2e_region_sum "$E2E_TMP/frozen2.png" "$PANEL")" ]] ||
  e2e_fail "the frame counter kept running without the focus"
e2e_no_output wc 'keys' "$from"
e2e_focus "$W"
wait_panel_changed frozen2 || e2e_fail "the frame counter did not run again with the focus back"
e2e_no_output wc 'keys A' "$from"
e2e_keyup "$W" a
sleep 0.3
e2e_no_output wc 'keys A' "$from"
hold_and_release a A

# The close box (no window manager: the request it would send): the quit
# flag ends the loop, the program closes cleanly.
e2e_close_request "$W"
e2e_wait_exit wc 10
[[ "$E2E_STATUS" == 0 ]] || e2e_fail "window-check ended with status $E2E_STATUS"
e2e_wait_output wc '^quit closed after [0-9]+ frames$' 1 || e2e_fail "no clean quit after the close box"

# --- 2. destroyed from outside while frozen: the wait ends, clean quit ----
start_check wc2
e2e_focus "$LOGO"
wait_frozen || e2e_fail "destroyed: the frame counter did not stop without the focus"
e2e_destroy "$W"
e2e_wait_exit wc2 10
[[ "$E2E_STATUS" == 0 ]] || e2e_fail "destroyed: window-check ended with status $E2E_STATUS"
e2e_wait_output wc2 '^quit closed after [0-9]+ frames$' 1 || e2e_fail "destroyed: no clean quit"

# --- 3. the window icon from the data folder (pure blue is transparent), a
# French layout where the letter keys follow it, and Escape to quit ---------
mkdir -p "$E2E_TMP/program/data/interface"
convert -size 64x64 xc:red -fill blue -draw 'rectangle 0,0 31,31' \
  "BMP3:$E2E_TMP/program/data/interface/icon.bmp"
setxkbmap fr
start_check wc3 --program-folder "$E2E_TMP/program"
mapfile -t icon < <(xprop -id "$W" -notype 32c _NET_WM_ICON | cut -d= -f2 | tr -d ' ' | tr ',' '\n')
[[ "${icon[0]:-} ${icon[1]:-}" == "64 64" ]] || e2e_fail "window icon is '${icon[0]:-} ${icon[1]:-}', not 64 x 64"
[[ "${icon[2]}" == 0 ]] || e2e_fail "the icon's blue corner is ${icon[2]}, not transparent"
[[ "${icon[$((2 + 64 * 64 - 1))]}" == $((0xFFFF0000)) ]] || e2e_fail "the icon's red corner is not opaque red"
e2e_focus "$W"
from="$(e2e_mark wc3)"
e2e_keydown "$W" a  # the key of the US Q position
e2e_wait_output wc3 '^frame [0-9]+ keys A$' 3 "$from" || e2e_fail "French a was not seen as A"
e2e_keyup "$W" a
e2e_keydown "$W" Escape
e2e_wait_exit wc3 10
xdotool keyup Escape  # the window is gone: release it where it is held
[[ "$E2E_STATUS" == 0 ]] || e2e_fail "Escape: window-check ended with status $E2E_STATUS"
e2e_wait_output wc3 '^quit escape after [0-9]+ frames$' 1 || e2e_fail "Escape did not quit"

# --- 4. under a window manager: Alt+Enter to full screen and back, and the
# close box as the window manager sends it -----------------------------------
setxkbmap us
e2e_start_window_manager
start_check wc
e2e_focus "$W"
# Framed, the window is centred by its outer size.
read -r ww wh wx wy < <(e2e_geometry "$W")
[[ "$ww $wh" == "1280 960" ]] || e2e_fail "framed window is $ww x $wh, expected 2x"
IFS=', ' read -r fl fr ft fb < <(xprop -id "$W" -notype _NET_FRAME_EXTENTS | cut -d= -f2)
[[ $((wx - fl)) == $(((1600 - ww - fl - fr) / 2)) && $((wy - ft)) == $(((1200 - wh - ft - fb) / 2)) ]] ||
  e2e_fail "framed window at ($wx, $wy) with frame $fl,$fr,$ft,$fb is not centred"
# Alt+Enter: desktop full screen at the same 2x, black bars around, and the
# Enter never reaches the game; again: back to the window.
from="$(e2e_mark wc)"
e2e_keydown "$W" Alt_L
sleep 0.2
e2e_keydown "$W" Return
sleep 0.3
e2e_keyup "$W" Return
e2e_keyup "$W" Alt_L
e2e_wait_geometry "$W" "1600 1200 0 0" 5 || e2e_fail "Alt+Enter gave '$(e2e_geometry "$W")', not full screen"
wait_pattern 1600 160 120 fullscreen || e2e_fail "the pattern never showed full screen"
expect_pixel "$E2E_TMP/fullscreen.rgb" 1600 50 50 "0 0 0" "full-screen bar"
expect_pixel "$E2E_TMP/fullscreen.rgb" 1600 1500 1150 "0 0 0" "full-screen bar"
check_pattern "$E2E_TMP/fullscreen.rgb" 1600 160 120 "full screen"
e2e_no_output wc 'RETURN' "$from"
e2e_keydown "$W" Alt_L
sleep 0.2
e2e_keydown "$W" Return
sleep 0.3
e2e_keyup "$W" Return
e2e_keyup "$W" Alt_L
wait_size "1280 960" || e2e_fail "second Alt+Enter gave '$(e2e_geometry "$W")'"
e2e_no_output wc 'RETURN' "$from"

wmctrl -c "$TITLE"
e2e_wait_exit wc 10
[[ "$E2E_STATUS" == 0 ]] || e2e_fail "window manager close: status $E2E_STATUS"
e2e_wait_output wc '^quit closed after [0-9]+ frames$' 1 || e2e_fail "no clean quit after wmctrl -c"

echo "window check: all passed"

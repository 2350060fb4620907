# lib.sh: the harness of the end-to-end tests; source it from a test script.
#
# Each test gets its own X server on a display number the server picks
# itself (so tests run in parallel), its own scratch folder, and on exit,
# however it ends, every program it started is stopped and both are removed.
#
#   e2e_start_display [WxH]            start Xvfb (default 1600x1200), export DISPLAY
#   e2e_start_window_manager           start openbox on the display (full screen,
#                                      decorations and close boxes need one)
#   e2e_launch NAME PROGRAM [ARGS...]  start a program in the background; its
#                                      output goes to "$E2E_TMP/NAME.out"
#   e2e_mark NAME                      the number of output lines so far
#   e2e_wait_output NAME REGEX [SECONDS] [AFTER-LINE]
#                                      wait for an output line (extended regex)
#   e2e_no_output NAME REGEX AFTER-LINE  fail if such a line came after the mark
#   e2e_wait_window TITLE [SECONDS]    print the id of a window with that title
#   e2e_geometry WINDOW                print "WIDTH HEIGHT X Y"
#   e2e_wait_geometry WINDOW "W H X Y" [SECONDS]
#   e2e_keydown WINDOW KEY... / e2e_keyup WINDOW KEY...   (xdotool key names)
#   e2e_wait_viewable WINDOW [SECONDS] wait until the window is mapped on screen
#   e2e_focus WINDOW                   give a window the keyboard focus, once it
#                                      is on screen
#   e2e_close_request WINDOW           what a click on the close box sends
#   e2e_destroy WINDOW                 destroy the window from outside
#   e2e_screenshot WINDOW FILE         FILE.png and raw FILE.rgb; prints "W H"
#   e2e_pixel FILE.rgb WIDTH X Y       print "R G B" of one pixel
#   e2e_region_sum FILE.png WxH+X+Y    a checksum of a region
#   e2e_wait_exit NAME [SECONDS]       wait for the program to end; its exit
#                                      status lands in E2E_STATUS (call it
#                                      directly, not inside $(...))
#   e2e_fail MESSAGE                   report, show the outputs, exit 1
# Keys are held with keydown/keyup and a pause in between: a tap shorter than
# a frame can fall between two reads of the keyboard.

set -euo pipefail

E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/vorbley-e2e-XXXXXX")"
E2E_XVFB_PID=""
E2E_STATUS=""
declare -A E2E_PIDS=()

# Asks a program to end; one that still runs after a few seconds (blocked in
# a message box, say) is killed, so that a failing test never hangs.
e2e_stop() {
  local pid="$1" i
  kill "$pid" 2>/dev/null || return 0
  for ((i = 0; i < 50; i++)); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

e2e_cleanup() {
  local name
  for name in "${!E2E_PIDS[@]}"; do
    e2e_stop "${E2E_PIDS[$name]}"
  done
  for name in "${!E2E_PIDS[@]}"; do
    wait "${E2E_PIDS[$name]}" 2>/dev/null || true
  done
  if [[ -n "$E2E_XVFB_PID" ]]; then
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
  fi
  if [[ -n "${E2E_KEEP:-}" ]]; then
    echo "e2e: scratch folder kept: $E2E_TMP" >&2
  else
    rm -rf "$E2E_TMP"
  fi
}
trap e2e_cleanup EXIT

# A window id, or the end of the test: xwininfo and import given no id wait
# for a click on a window, and would hold a failing test until its timeout.
e2e_need_window() { [[ -n "${1:-}" ]] || e2e_fail "no window id (an earlier wait failed)"; }

e2e_fail() {
  echo "FAIL: $*" >&2
  local out
  for out in "$E2E_TMP"/*.out; do
    [[ -f "$out" ]] || continue
    echo "---- $(basename "$out") (last lines)" >&2
    tail -n 30 "$out" >&2
  done
  exit 1
}

e2e_start_display() {
  local size="${1:-1600x1200}" fifo="$E2E_TMP/displayfd" number="" i
  command -v Xvfb >/dev/null || e2e_fail "Xvfb is not installed"
  : >"$fifo"
  # The server writes the display number it chose once it is listening.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fifo" \
    >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  for ((i = 0; i < 200; i++)); do
    number="$(tr -dc '0-9' <"$fifo" 2>/dev/null || true)"
    [[ -n "$number" ]] && break
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    sleep 0.05
  done
  [[ -n "$number" ]] || e2e_fail "Xvfb gave no display number"
  export DISPLAY=":$number"
  for ((i = 0; i < 100; i++)); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  e2e_fail "display $DISPLAY does not answer"
}

e2e_start_window_manager() {
  local i
  command -v openbox >/dev/null || e2e_fail "openbox is not installed"
  e2e_launch wm openbox --sm-disable
  for ((i = 0; i < 100; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  e2e_fail "the window manager did not start"
}

e2e_launch() {
  local name="$1"
  shift
  "$@" >"$E2E_TMP/$name.out" 2>&1 &
  E2E_PIDS[$name]=$!
}

e2e_mark() { wc -l <"$E2E_TMP/$1.out"; }

e2e_wait_output() {
  local name="$1" regex="$2" seconds="${3:-5}" after="${4:-0}" i
  for ((i = 0; i < seconds * 20; i++)); do
    tail -n "+$((after + 1))" "$E2E_TMP/$name.out" | grep -Eq -- "$regex" && return 0
    sleep 0.05
  done
  return 1
}

e2e_no_output() {
  local name="$1" regex="$2" after="$3"
  if tail -n "+$((after + 1))" "$E2E_TMP/$name.out" | grep -Eq -- "$regex"; then
    e2e_fail "$name printed a line matching '$regex'"
  fi
}

e2e_wait_window() {
  local title="$1" seconds="${2:-10}" i id
  for ((i = 0; i < seconds * 20; i++)); do
    id="$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1 || true)"
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.05
  done
  e2e_fail "no window named '$title'"
}

e2e_geometry() {
  local info
  e2e_need_window "${1:-}"
  info="$(xwininfo -id "$1")" || return 1
  awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
       /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h, x, y}' <<<"$info"
}

e2e_wait_geometry() {
  local window="$1" want="$2" seconds="${3:-5}" i
  for ((i = 0; i < seconds * 20; i++)); do
    [[ "$(e2e_geometry "$window")" == "$want" ]] && return 0
    sleep 0.05
  done
  return 1
}

e2e_keydown() {
  local window="$1"
  shift
  xdotool keydown --window "$window" "$@"
}

e2e_keyup() {
  local window="$1"
  shift
  xdotool keyup --window "$window" "$@"
}

e2e_wait_viewable() {
  local window="$1" seconds="${2:-20}" i
  e2e_need_window "$window"
  for ((i = 0; i < seconds * 20; i++)); do
    xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
    sleep 0.05
  done
  e2e_fail "window $window never came on screen"
}

# Only a window on screen can take the focus. A program's window may be
# named and drawing before it is: a window manager maps it in its own time.
e2e_focus() {
  e2e_wait_viewable "$1"
  xdotool windowfocus --sync "$1"
}

e2e_close_request() {
  [[ -n "${E2E_CLOSE_REQUEST:-}" ]] || e2e_fail "E2E_CLOSE_REQUEST names no program"
  "$E2E_CLOSE_REQUEST" "$1"
}

e2e_destroy() { xdotool windowclose "$1"; }

e2e_screenshot() {
  local window="$1" file="$2"
  e2e_need_window "$window"
  import -window "$window" "$file.png"
  convert "$file.png" -depth 8 "rgb:$file.rgb"
  identify -format '%w %h\n' "$file.png"
}

e2e_pixel() {
  local file="$1" width="$2" x="$3" y="$4"
  od -An -tu1 -j "$(((y * width + x) * 3))" -N3 "$file" | xargs
}

e2e_region_sum() {
  convert "$1" -crop "$2" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

e2e_wait_exit() {
  local name="$1" seconds="${2:-10}" pid="${E2E_PIDS[$1]}" i
  for ((i = 0; i < seconds * 20; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      E2E_STATUS=0
      wait "$pid" || E2E_STATUS=$?
      unset "E2E_PIDS[$name]"
      return 0
    fi
    sleep 0.05
  done
  e2e_fail "$name did not end within ${seconds}s"
}

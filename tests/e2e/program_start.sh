# Sourced by the Linux end-to-end scripts: starts the program and waits until
# its main window can take keys. Reads $timeout, the seconds for anything
# awaited, and calls the script's own fail.
#
#   until_true TEST...           runs TEST until it passes; false after
#                                $timeout s, fail at once if the program ended
#   program_start PROGRAM LOG    starts PROGRAM in the current folder, its
#                                output to LOG; sets program_pid, and window
#                                once its main window "Quillreel" has the
#                                focus and the input method's context

until_true() {
  local i
  for ((i = 0; i < timeout * 10; i++)); do
    "$@" && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "the program has ended"
    sleep 0.1
  done
  return 1
}

window_of() { xdotool search --onlyvisible --pid "$program_pid" --name "$1" 2>/dev/null | head -n 1; }

program_start() {
  "$1" >"$2" 2>&1 &
  program_pid=$!
  trap 'kill "$program_pid" 2>/dev/null || true' EXIT
  main_window_shown() { window=$(window_of '^Quillreel$') && [[ -n $window ]]; }
  until_true main_window_shown || fail "no main window within $timeout s"
  xdotool windowfocus --sync "$window"
  # fcitx5 attaches its input context to the window a moment after the focus
  # arrives, and a key typed before that passes as a plain letter.
  # fcitx5-remote reports the shared state as active before; its debug listing
  # names the program's context once it has the focus.
  if [[ ${IME_SESSION_IM:-ibus-mozc} == fcitx5-mozc ]]; then
    context_focused() {
      dbus-send --session --print-reply --dest=org.fcitx.Fcitx5 /controller \
        org.fcitx.Fcitx.Controller1.DebugInfo 2>/dev/null |
        grep -q "program:[^ ]*quillreel .*focus:1"
    }
    until_true context_focused || fail "fcitx5 gave the window no input context"
  fi
}

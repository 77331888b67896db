#!/usr/bin/env bash
# Prints the input-method messages that Wine sends a window while keys are
# typed through the session's input method (XIM), for the hook's table test:
#
#   IME_SESSION_XIM=1 IME_SESSION_IM=ibus-anthy \
#     ime_session.sh ime_probe_wine.sh IME_PROBE_WIN32_EXE "k a n j i space Return" ...
#
# Each argument is one composition's keys (xdotool key names, Control_L+Down
# for a chord); every key is marked in the output before what it brought.
# What Wine itself logs (WINEDEBUG=+imm,+xim) goes to standard error.
set -euo pipefail
export PATH=/usr/bin:/bin:/usr/sbin:/sbin${PATH:+:$PATH}

probe=$(realpath "${1:?usage: $0 IME_PROBE_WIN32_EXE KEYS...}")
shift
readonly settle=0.5
source "$(dirname "$0")/wine_desktop.sh"
[[ -n ${DISPLAY:-} && -n ${XMODIFIERS:-} ]] || wine_desktop_fail "run me through ime_session.sh with IME_SESSION_XIM=1"

workdir=$(mktemp -d "$IME_SESSION_DIR/probe.XXXXXX")
trap wine_desktop_stop EXIT
wine_prefix_start "$workdir"
log=$workdir/messages
: >"$log"
wine "$probe" >>"$log" 2>"$workdir/probe.log" &
window_shown() { window=$(xdotool search --onlyvisible --name '^ime_probe$' 2>/dev/null | head -n 1) && [[ -n $window ]]; }
timeout=30 until_true window_shown || wine_desktop_fail "no probe window"
xdotool windowfocus --sync "$window"
sleep 1
source "$(dirname "$0")/../e2e/window_steps.sh"
for composition in "$@"; do
  echo "// $composition" >>"$log"
  for key in $composition; do
    echo "  // <$key>" >>"$log"
    keys "$key"
  done
done
sleep 1
cat "$log"
cat "$workdir/probe.log" >&2

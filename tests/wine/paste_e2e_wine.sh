#!/usr/bin/env bash
# quillreel.exe under Wine: text with bare line breaks, put on the clipboard
# by another Windows program (clipboard_holder.exe) as such a program puts it,
# pasted into the memo with Ctrl+V, each over the whole text selected before
# it; the caption tells the lines as the memo counts them.
#
#   paste_e2e_wine.sh QUILLREEL_EXE CLIPBOARD_HOLDER_EXE
#
# Facts of Wine 8 and its edit that the steps answer (measured): the
# multi-line edit has no Ctrl+A (it leaves the caret and the text as they
# were), so Ctrl+Home and then Ctrl+Shift+End select the whole text; a paste
# of text equal to the selection is a change all the same. Both programs run
# in one Wine session and share its clipboard at once: the paste right after
# the holder is ready finds its text.
set -euo pipefail

program=$(realpath "${1:?usage: $0 QUILLREEL_EXE CLIPBOARD_HOLDER_EXE}")
holder=$(realpath "${2:?usage: $0 QUILLREEL_EXE CLIPBOARD_HOLDER_EXE}")
readonly settle=0.3 # seconds after every key
here=$(dirname "$(realpath "$0")")
source "$here/wine_desktop.sh"

workdir=$(mktemp -d -t quillreel-paste.XXXXXX)
cleanup() {
  local status=$?
  [[ -n ${holder_pid:-} ]] && kill "$holder_pid" 2>/dev/null
  [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null
  wine_desktop_stop
  rm -rf "$workdir"
  exit "$status"
}
trap cleanup EXIT
fail() {
  echo "paste_e2e_wine: $*" >&2
  [[ -s $workdir/program.log ]] && sed 's/^/  | /' "$workdir/program.log" >&2
  exit 1
}

wine_display_start "$workdir"
wine_prefix_start "$workdir"
cd "$workdir"

wine_program_start "$program" "$workdir/program.log" || fail "no main window"
source "$here/../e2e/window_steps.sh"

# Puts the text on the clipboard; its holder stays until the next one.
hold() {
  [[ -n ${holder_pid:-} ]] && kill "$holder_pid" 2>/dev/null
  : >"$workdir/holder.log"
  wine "$holder" "$1" >"$workdir/holder.log" 2>&1 &
  holder_pid=$!
  held() { grep -q ready "$workdir/holder.log"; }
  timeout=30 until_true held || fail "clipboard_holder did not hold $(printf %q "$1")"
}
# Pastes over the whole text, and waits for the caption.
paste_over_all() {
  local text=$1 caption=$2
  hold "$text"
  xdotool windowfocus --sync "$window"
  keys ctrl+Home ctrl+shift+End ctrl+v
  until_true title_is "$caption" ||
    fail "the caption is \"$(title)\" after pasting $(printf %q "$text"), not \"$caption\""
}

# x LF y LF: 2 lines, the last of 0 characters (y is one byte), caret 6 / 2.
paste_over_all $'x\ny\n' "2, 0, 3  1, 0, 0"
# x CR y over it: 2 lines, caret 4 / 2.
paste_over_all $'x\ry' "2, 0, 2  2, 0, 3"
# a CR LF b LF c CR d over it: 4 lines, caret 10 / 2.
paste_over_all $'a\r\nb\nc\rd' "4, 0, 5  2, 0, 2"
# The same text over itself: a change, which finds the memo as it was.
paste_over_all $'a\r\nb\r\nc\r\nd' "4, 0, 5  4, 0, 5"
echo "paste_e2e_wine: every pasted line break became CR LF, counted as the memo shows it"

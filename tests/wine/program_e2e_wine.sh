#!/usr/bin/env bash
# quillreel.exe under Wine as a user meets it, with the keyboard alone: types
# into the entry memo, sets Loop and Lines and presses Preview and Save from
# the toolbar with Tab and Space, names the file in the save dialog and
# compares the saved page byte for byte with the golden page of the same keys
# (tests/golden/keyboard-only), which the Linux build writes too.
#
#   program_e2e_wine.sh QUILLREEL_EXE EXPECTED_PAGE
#
# Set E2E_SCREENSHOTS to a folder to get a screenshot of every stage there.
set -euo pipefail

program=$(realpath "${1:?usage: $0 QUILLREEL_EXE EXPECTED_PAGE}")
expected=$(realpath "${2:?usage: $0 QUILLREEL_EXE EXPECTED_PAGE}")
readonly settle=0.2 # seconds after every key
source "$(dirname "$0")/wine_desktop.sh"

workdir=$(mktemp -d -t quillreel-wine.XXXXXX)
cleanup() {
  local status=$?
  [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null
  wine_desktop_stop
  rm -rf "$workdir"
  exit "$status"
}
trap cleanup EXIT
fail() {
  echo "program_e2e_wine: $*" >&2
  [[ -s $workdir/program.log ]] && sed 's/^/  | /' "$workdir/program.log" >&2
  exit 1
}

wine_display_start "$workdir"
wine_prefix_start "$workdir"
# The save dialog opens in the working folder; a bare name lands there.
mkdir "$workdir/cwd"
cd "$workdir/cwd"

screenshot() {
  if [[ -n ${E2E_SCREENSHOTS:-} ]]; then import -window root "$E2E_SCREENSHOTS/wine-$1.png"; fi
}
wine_program_start "$program" "$workdir/program.log" || fail "no main window"
source "$(dirname "$0")/../e2e/window_steps.sh"

# What a taskbar and a window switcher show: Wine hands the window class's two
# icons to the window manager as _NET_WM_ICON, measured as 32 and then 16
# pixels square (its SM_CXICON and SM_CXSMICON), ARGB, top row first. The
# pixel at 104/256, 158/256 of each is the reel's slate face, opaque; Wine's
# own icon for a program without one is light grey there.
read -ra icon <<<"$(xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON |
  tr -d '\n' | sed 's/^[^=]*= *//; s/,/ /g')"
small=$((2 + 32 * 32))
[[ "${icon[*]:0:2} ${icon[*]:small:2}" == "32 32 16 16" ]] ||
  fail "the window manager's icons are not of 32 and 16 pixels: ${icon[*]:0:2}, ${icon[*]:small:2}"
for face in $((2 + 19 * 32 + 13)) $((small + 2 + 9 * 16 + 6)); do
  ((icon[face] == 0xff3d4656)) || fail "the window manager's icon is not the program's"
done

# ab, Enter, c: 2 lines, the last of 0 characters, caret (2 + 2 + 1) / 2 = 2;
# before it 1 line of 1 character, caret 2.
keys a b Return c
until_true title_is "2, 0, 2  1, 1, 2" || fail "the caption is \"$(title)\""
screenshot typed
# From the memo: Preview, Loop, Lines (Tab selects a field's whole text),
# Save is skipped while disabled, back to the memo, Preview.
keys Tab Tab 1 Tab 2 Tab Tab space
# Preview, Loop, Lines, Save, now enabled.
keys Tab Tab Tab space

until_true save_dialog_shown || fail "no save dialog named 名前を付けて保存"
screenshot dialog
keys p a g e period h t m l Return
page_saved() { [[ -s page.html ]] && ! save_dialog_shown; }
until_true page_saved || fail "no page saved"
cmp "$expected" page.html || fail "the saved page differs from $expected"
title_is "2, 0, 2  1, 1, 2" || fail "the caption changed to \"$(title)\" on the toolbar"

# Closing the window ends the program with status 0; wine's status is its.
xdotool windowfocus --sync "$window"
keys alt+F4
set +e
timeout 20 tail --pid="$program_pid" -f /dev/null
wait "$program_pid"
status=$?
set -e
program_pid=
((status == 0)) || fail "the program ended with status $status"
echo "program_e2e_wine: the saved page is as expected, exit status 0"

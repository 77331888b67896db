#!/usr/bin/env bash
# The Linux program typed into with the keys of conversion_steps.sh through
# the session's input method: conversions, a composition committed in parts,
# keys typed on a candidate, a candidate of symbols and katakana. Then Loop 1
# and Lines 1, Preview and Save from the keyboard, and the saved page compared
# byte for byte with the one that the Wine end-to-end test holds quillreel.exe
# to. Run it inside ime_session.sh:
#
#   ime_session.sh conversions_e2e_test.sh QUILLREEL
set -euo pipefail

program=$(realpath "${1:?usage: $0 QUILLREEL}")
here=$(dirname "$(realpath "$0")")
readonly settle=0.3 # seconds after every key; mozc answers within ~20 ms
readonly timeout=10 # seconds for anything awaited
input_method=${IME_SESSION_IM:-ibus-mozc}

fail() {
  echo "conversions_e2e_test: $*" >&2
  if [[ -s ${workdir:-}/program.log ]]; then sed 's/^/  | /' "$workdir/program.log" >&2; fi
  exit 1
}

[[ -n ${DISPLAY:-} && -n ${IME_SESSION_DIR:-} ]] || fail "run me through ime_session.sh"
for tool in xdotool cmp iconv; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# The page alone in the working folder: see program_e2e_test.sh.
workdir=$(mktemp -d "$IME_SESSION_DIR/conversions.XXXXXX")
mkdir "$workdir/cwd"
cd "$workdir/cwd"
source "$here/program_start.sh"
program_start "$program" "$workdir/program.log"
source "$here/window_steps.sh"
source "$here/conversion_steps.sh"

type_conversions
plain_keyboard
# From the memo: Preview, Loop, Lines, back to the memo, Preview; then Save.
keys Tab Tab 1 Tab 1 Tab Tab space Tab Tab Tab space
dialog_shown() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$program_pid" --name . 2>/dev/null); do
    [[ $id != "$window" ]] && return 0
  done
  return 1
}
until_true dialog_shown || fail "no save dialog within $timeout s"
keys p a g e period h t m l Return
page_saved() { [[ -s page.html ]] && ! dialog_shown; }
until_true page_saved || fail "no page saved within $timeout s"
expected_conversions_page "$workdir/expected.html"
if ! cmp "$workdir/expected.html" page.html; then
  diff <(iconv -f CP932 -t UTF-8 "$workdir/expected.html") <(iconv -f CP932 -t UTF-8 page.html) |
    sed 's/^/  | /' >&2 || true
  fail "the saved page differs from the expected one"
fi
echo "conversions_e2e_test: $input_method: the saved page is as expected"

#!/usr/bin/env bash
# quillreel.exe under Wine with a real input method reaching it through XIM:
# ibus-mozc, ibus-anthy or fcitx5-mozc, as IME_SESSION_IM says. Types a
# conversion, a composition committed in parts, a key typed on a candidate
# (which commits it), a candidate of symbols and a katakana conversion, then
# writes the page with Loop 1 and Lines 1 through the toolbar and the save
# dialog and compares it byte for byte with the page of the Linux build's
# readings. Run it inside ime_session.sh with IME_SESSION_XIM=1, which
# provides the X server, the input method in hiragana mode serving XIM and
# listed in XIM_SERVERS before Wine starts, a fresh HOME and an unprivileged
# user (mozc does not run as root):
#
#   IME_SESSION_XIM=1 ime_session.sh ime_e2e_wine.sh QUILLREEL_EXE
#
# What Wine 8 makes of the input methods' messages is in the hook's tests
# (tests/win32/RecordedWineMessages.h); the keys and the page are in
# conversion_steps.sh, which the Linux build's conversions_e2e_test.sh types too.
set -euo pipefail
export PATH=/usr/bin:/bin:/usr/sbin:/sbin${PATH:+:$PATH}

program=$(realpath "${1:?usage: $0 QUILLREEL_EXE}")
readonly settle=0.4 # seconds after every key; mozc answers within ~20 ms
here=$(dirname "$(realpath "$0")")
source "$here/wine_desktop.sh"
input_method=${IME_SESSION_IM:-ibus-mozc}

wine_ime_program_start "$program"
source "$here/../e2e/window_steps.sh"
source "$here/../e2e/conversion_steps.sh"

type_conversions
plain_keyboard
save_conversions_page
echo "ime_e2e_wine: $input_method: the readings are the Linux build's and the page is as expected"

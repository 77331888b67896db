#!/usr/bin/env bash
# quillreel.exe under Wine with mozc reaching it through XIM (ibus or fcitx5,
# as IME_SESSION_IM says): predictions taken with Tab and a kana typed inside
# a composition, each recorded with the reading that was typed, as the Linux
# build records it, and ゔ, which CP932 has only as katakana: its reading is
# ヴ, its result a character reference. Writes the page with Loop 1 and
# Lines 1 and compares it byte for byte. Run it inside ime_session.sh with IME_SESSION_XIM=1:
#
#   IME_SESSION_XIM=1 ime_session.sh composing_e2e_wine.sh QUILLREEL_EXE
#
# What Wine 8 sends for these keys is in the hook's tests
# (tests/win32/RecordedWineMessages.h): every prediction and the kana typed
# inside come as input, the caret always at the composition's end.
set -euo pipefail
export PATH=/usr/bin:/bin:/usr/sbin:/sbin${PATH:+:$PATH}

program=$(realpath "${1:?usage: $0 QUILLREEL_EXE}")
readonly settle=0.4 # seconds after every key; mozc answers within ~20 ms
here=$(dirname "$(realpath "$0")")
source "$here/wine_desktop.sh"
input_method=${IME_SESSION_IM:-ibus-mozc}
[[ $input_method == *-mozc ]] || wine_desktop_fail "IME_SESSION_IM is $input_method, not mozc"

wine_ime_program_start "$program"
source "$here/../e2e/window_steps.sh"
source "$here/../e2e/conversion_steps.sh"

# The predictions of a fresh profile: Tab takes the first, Tab again the next.
type_composition "a r i g a Tab Tab Return" "ありが=ありがとうございました"
type_composition "k y o u n o Tab Tab Return" "きょうの=今日の天気"
# お put in before さ, three characters back from the composition's end.
type_composition "o s a k a n i Left Left Left o space Return" "おおさかに=大阪に"
# 19 characters (38 bytes), then ゔ as &#x3094; (8 bytes): 23.
keys v u Return
until_true title_is "1, 23, 23  1, 19, 19" || fail "the caption is \"$(title)\" after v u Return"
conversions+=("ヴ=&#x3094;")
plain_keyboard
save_conversions_page
echo "composing_e2e_wine: $input_method: the typed readings are recorded and the page is as expected"

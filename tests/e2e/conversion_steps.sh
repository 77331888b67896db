# Compositions typed into the program's entry memo with the session's input
# method, and the page they must give, shared by the Linux and the Wine
# end-to-end scripts that source this file, so that both builds are held to
# the same page for the same keys. They read $window and $settle (for
# window_steps.sh, sourced before), $input_method, and call until_true and fail.
#
#   type_conversions            types them all into one line, waiting after
#                               each for the caption
#   plain_keyboard              switches the input method to the plain keyboard
#   expected_conversions_page F writes the page of Loop 1 and Lines 1 to F
#
# The candidates are those of fresh profiles, in this order of typing: mozc
# learns what was committed.

# Each composition's conversions, reading and result, and the results so far.
conversions=()
committed=""

# Types the keys and waits until the caption shows the line grown by the
# results: the capture re-syncs to the memo before each result is inserted.
type_composition() {
  local keys_of_it=$1 pair
  shift
  # shellcheck disable=SC2086 # the keys are words
  keys $keys_of_it
  for pair in "$@"; do
    conversions+=("$pair")
    committed+=${pair#*=}
  done
  local chars=${#committed}
  caption_grown() { [[ $(title) == "1, $chars, $chars "* ]]; }
  until_true caption_grown || fail "the caption is \"$(title)\" after $keys_of_it"
}

type_conversions() {
  type_composition "k a n j i space Return" "かんじ=感じ"
  if [[ $input_method == ibus-anthy ]]; then
    # In three parts: anthy's 強は, いい, 天気.
    type_composition "k y o u h a i i t e n k i space Control_L+Down Control_L+Down Return" \
      "きょうは=強は" "いい=いい" "てんき=天気"
  else
    # In two parts: mozc's second Ctrl+Down would commit all of the rest.
    type_composition "k y o u h a i i t e n k i space Control_L+Down Return" \
      "きょうは=今日は" "いいてんき=いい天気"
  fi
  # w on the second candidate commits it and starts を; k on the first, か.
  type_composition "k a n j i space space w o Return" "かんじ=漢字" "を=を"
  type_composition "k a n j i space k a Return" "かんじ=漢字" "か=か"
  if [[ $input_method == ibus-anthy ]]; then
    type_composition "k a k k o space space space space Return" "かっこ=各個"
  else
    # The fourth candidate of かっこ is （）, made of symbols alone.
    type_composition "k a k k o space space space space Return" "かっこ=（）"
  fi
  type_composition "k a k k o space F7 Return" "かっこ=カッコ"
}

# With the input method on, Space on a button would commit a full-width
# space instead.
plain_keyboard() {
  if [[ $input_method == fcitx5-mozc ]]; then
    fcitx5-remote -s keyboard-us || true
    [[ $(fcitx5-remote -n) == keyboard-us ]] || fail "cannot switch fcitx5 to the plain keyboard"
  else
    ibus engine xkb:us::eng || true
    [[ $(ibus engine) == xkb:us::eng ]] || fail "cannot switch ibus to the plain keyboard"
  fi
}

# Loop 1 and Lines 1: every reading typed a character a frame after the
# results before it, then its result for two frames; one post a frame, each
# of one body line. Written as text, then in CP932.
expected_conversions_page() {
  local post=0 before="" pair reading result i
  frame() {
    post=$((post + 1))
    printf '%s : <a href="mailto:sage">名無しさん</a> 03/02/11 04:24 ID:???<br>\r\n' "$post"
    printf '　　　%s<br>\r\n' "$1"
  }
  {
    printf '<html>\r\n<head>\r\n</head>\r\n<body>\r\n'
    for pair in "${conversions[@]}"; do
      reading=${pair%%=*} result=${pair#*=}
      for ((i = 1; i <= ${#reading}; i++)); do frame "$before${reading:0:i}"; done
      frame "$before$result"
      frame "$before$result"
      before+=$result
    done
    printf '</body>\r\n</html>\r\n'
  } | iconv -f UTF-8 -t CP932 >"$1"
}

#!/usr/bin/env bash
# Takes the picture that the guides and the metainfo show: the program under
# Xvfb with ibus and mozc while a short text is typed and converted, cropped to
# the window.
#
#   tools/screenshot.sh [QUILLREEL [PICTURE]]
#
# QUILLREEL defaults to build/app/quillreel (./build.sh run or test builds it),
# PICTURE to docs/screenshot.png, which is replaced only by a complete picture.
set -euo pipefail

readonly key_delay=120 # milliseconds between keys, a quick typist's pace
readonly timeout=10    # seconds for anything awaited

fail() {
  echo "screenshot: $*" >&2
  if [[ -s program.log ]]; then sed 's/^/  | /' program.log >&2; fi
  exit 1
}

# Outside the session: start one around this script and keep what it prints.
if [[ -z ${IME_SESSION_DIR:-} ]]; then
  here=$(dirname "$(realpath "$0")")
  program=$(realpath "${1:-$here/../build/app/quillreel}")
  picture=$(realpath -m "${2:-$here/../docs/screenshot.png}")
  [[ -x $program ]] || fail "no program at $program; build it with ./build.sh test"
  taken=$(mktemp "$picture.XXXXXX")
  trap 'rm -f "$taken"' EXIT
  "$here/../tests/e2e/ime_session.sh" "$here/screenshot.sh" "$program" >"$taken"
  chmod 644 "$taken"
  mv "$taken" "$picture"
  trap - EXIT
  echo "screenshot: wrote $picture ($(identify -format '%wx%h' "$picture"))"
  exit 0
fi

# Inside the session: the picture goes to standard output, everything else to
# standard error.
exec 3>&1 1>&2
program=$1
for tool in xdotool import; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (packages xdotool imagemagick)"
done

cd "$(mktemp -d "$IME_SESSION_DIR/screenshot.XXXXXX")"
source "$(dirname "$(realpath "$0")")/../tests/e2e/program_start.sh"
program_start "$program" program.log

type_keys() { xdotool key --delay "$key_delay" "$@"; }
caption_changed() { [[ $(xdotool getwindowname "$window") != Quillreel ]]; }

# 今日はいい天気, committed: the caption changes only when the input method
# really converted and handed the text over.
type_keys k y o u h a i i t e n k i space
sleep 0.5
type_keys Return
until_true caption_changed || fail "nothing was committed within $timeout s; is mozc converting?"
# A second line left in conversion, so that the picture shows the input
# method at work.
type_keys Return n i k k i w o k a k u space
sleep 1

import -window "$window" png:- >&3

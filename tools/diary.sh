#!/usr/bin/env bash
# Makes the player's pictures for the guides from a real diary: types three
# short sentences into the recorder under Xvfb with ibus and mozc, saves the
# page with Loop and Lines as the window starts with, exports it with the
# player's defaults and takes the player's window on its last frame.
#
#   tools/diary.sh [BUILD [DOCS]]
#
# BUILD defaults to build/ (./build.sh test builds both programs there), DOCS
# to docs/, where diary.gif and player.png are replaced only by complete ones.
set -euo pipefail

readonly key_delay=120 # milliseconds between keys, a quick typist's pace
readonly timeout=10    # seconds for anything awaited

fail() {
  echo "diary: $*" >&2
  exit 1
}

# Outside the session: start one around this script and move what it made.
if [[ -z ${IME_SESSION_DIR:-} ]]; then
  here=$(dirname "$(realpath "$0")")
  build=$(realpath "${1:-$here/../build}")
  docs=$(realpath "${2:-$here/../docs}")
  for program in app/quillreel player/quillreel-player; do
    [[ -x $build/$program ]] || fail "no program at $build/$program; build it with ./build.sh test"
  done
  made=$(mktemp -d)
  trap 'rm -rf "$made"' EXIT
  # The session's user may not write here: the pictures come as a tar stream.
  "$here/../tests/e2e/ime_session.sh" "$here/diary.sh" "$build" | tar -x -C "$made"
  for picture in diary.gif player.png; do
    chmod 644 "$made/$picture"
    mv "$made/$picture" "$docs/$picture"
    echo "diary: wrote $docs/$picture ($(identify -format '%wx%h %n frames\n' "$docs/$picture" | head -n 1), $(stat -c %s "$docs/$picture") bytes)"
  done
  exit 0
fi

# Inside the session: the pictures go to standard output as a tar stream,
# everything else to standard error.
exec 3>&1 1>&2
build=$1
for tool in xdotool import; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (packages xdotool imagemagick)"
done
cd "$(mktemp -d "$IME_SESSION_DIR/diary.XXXXXX")"
made=$PWD/made
mkdir "$made"
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

until_true() {
  local i
  for ((i = 0; i < timeout * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
window_of() { xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n 1; }
type_keys() { xdotool key --delay "$key_delay" "$@"; }

"$build/app/quillreel" >recorder.log 2>&1 &
recorder=$!
pids+=("$recorder")
recorder_shown() { window=$(window_of "$recorder" '^Quillreel$') && [[ -n $window ]]; }
until_true recorder_shown || fail "no recorder window within $timeout s"
xdotool windowfocus --sync "$window"

# 今日は朝から雨が降っていた。/ 昼から晴れてよかった。/ 明日は公園に行こう。
# as mozc converts each sentence at its first candidate.
committed() { [[ $(xdotool getwindowname "$window") != Quillreel ]]; }
type_keys k y o u h a a s a k a r a a m e g a h u t t e i t a period space
sleep 0.5
type_keys Return
until_true committed || fail "nothing was committed within $timeout s; is mozc converting?"
type_keys Return h i r u k a r a h a r e t e y o k a t t a period space
sleep 0.5
type_keys Return Return a s i t a h a k o u e n n n i i k o u period space
sleep 0.5
type_keys Return
sleep 0.5

# Space on a button would type a full-width space with the input method on.
ibus engine xkb:us::eng
# From the memo: Preview; then Loop, Lines and Save, which asks for a name.
type_keys Tab space
sleep 0.5
type_keys Tab Tab Tab space
dialog_shown() { [[ $(xdotool search --onlyvisible --pid "$recorder" --name . | wc -l) -gt 1 ]]; }
until_true dialog_shown || fail "no save dialog within $timeout s"
type_keys d i a r y period h t m l Return
until_true test -s diary.html || fail "no page saved within $timeout s"
sleep 0.5

"$build/player/quillreel-player" --export "$made/diary.gif" diary.html ||
  fail "the player could not export the diary"

"$build/player/quillreel-player" diary.html >player.log 2>&1 &
player=$!
pids+=("$player")
player_shown() { window=$(window_of "$player" 'Quillreel Player$') && [[ -n $window ]]; }
until_true player_shown || fail "no player window within $timeout s: $(cat player.log)"
xdotool windowsize --sync "$window" 720 420
xdotool windowfocus --sync "$window"
type_keys End
sleep 1
import -window "$window" "$made/player.png"
tar -c -C "$made" diary.gif player.png >&3

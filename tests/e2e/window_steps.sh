# Steps on the program's main window through xdotool, shared by the end-to-end
# scripts that source this file. They read $window, the main window's id, and
# $settle, the seconds to let the program settle after every key.

title() { xdotool getwindowname "$window"; }
title_is() { [[ $(title) == "$1" ]]; }

# Presses each key and lets the program settle after it.
keys() {
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep "$settle"
  done
}

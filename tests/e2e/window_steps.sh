# Steps on the program's main window through xdotool, shared by the end-to-end
# scripts that source this file. They read $window, the main window's id, and
# $settle, the seconds to let the program settle after every key.

title() { xdotool getwindowname "$window"; }
title_is() { [[ $(title) == "$1" ]]; }

# Presses each key and lets the program settle after it. A chord such as
# Control_L+Down holds its modifier until the key has gone through: through
# XIM, the modifier of "xdotool key Control_L+Down" arrives released.
keys() {
  local key
  for key in "$@"; do
    if [[ $key == ?*+?* ]]; then
      xdotool keydown "${key%%+*}"
      sleep "$settle"
      xdotool key "${key#*+}"
      sleep "$settle"
      xdotool keyup "${key%%+*}"
    else
      xdotool key "$key"
    fi
    sleep "$settle"
  done
}

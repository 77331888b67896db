#!/usr/bin/env bash
# Runs a Windows window program under Wine with an X server of its own:
#   with_display.sh wine_env.sh PREFIX PROGRAM [ARGUMENTS...]
# An Xvfb on a free display, stopped at the end; the exit status is the
# program's. Without a window manager Wine waits 2 s whenever a top-level
# window hides; Managed=N in the prefix spares the wait.
set -euo pipefail

wine_env=$1
prefix=$2
shift 2
folder=$(mktemp -d -t quillreel-display.XXXXXX)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" \
  >"$folder/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$folder"' EXIT
for ((i = 0; i < 100; i++)); do
  [[ -s $folder/display ]] && break
  sleep 0.1
done
if [[ ! -s $folder/display ]]; then
  cat "$folder/xvfb.log" >&2
  echo "with_display.sh: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$(tr -dc 0-9 <"$folder/display")"
"$wine_env" "$prefix" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
set +e
"$wine_env" "$prefix" "$@"
status=$?
exit "$status"

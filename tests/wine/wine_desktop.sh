# Sourced by the Wine end-to-end scripts: a private X server on a free
# display and a Wine prefix ready for the program.
#
#   wine_display_start FOLDER   starts Xvfb and exports its DISPLAY
#   wine_prefix_start FOLDER    exports WINEPREFIX (in FOLDER) and Wine's
#                               settings, and makes the prefix ready
#   wine_program_start PROGRAM LOG
#                               starts PROGRAM under Wine in the current
#                               folder, its output to LOG; sets program_pid,
#                               and window once its main window "Quillreel" is
#                               shown and has the focus (false after 30 s)
#   save_dialog_shown           whether the save dialog is up; sets dialog
#   wine_desktop_stop           stops the X server and the Wine server
#   wine_ime_program_start PROGRAM
#                               inside ime_session.sh's desktop: makes
#                               workdir, a prefix in it and a folder cwd to
#                               start PROGRAM in; defines fail, which shows the
#                               program's output; everything stops on exit
#   save_conversions_page       from the memo, Previews with Loop 1 and
#                               Lines 1, saves page.html and fails unless it
#                               is the page of the conversions typed
#
# Wine's facts that the settings answer: without these overrides the first
# start asks to install Mono and Gecko; without a window manager Wine waits
# 2 s whenever a top-level window hides unless Managed=N (the X window then
# includes the frame); under ja_JP.UTF-8 the code page is 932 and the save
# dialog is titled 名前を付けて保存, under C.UTF-8 it is 1252.

wine_desktop_pids=()

wine_desktop_fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

wine_display_start() {
  local folder=$1 i
  command -v Xvfb >/dev/null || wine_desktop_fail "Xvfb is not installed"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" \
    >"$folder/xvfb.log" 2>&1 &
  wine_desktop_pids+=($!)
  for ((i = 0; i < 100; i++)); do
    [[ -s $folder/display ]] && break
    sleep 0.1
  done
  [[ -s $folder/display ]] || wine_desktop_fail "Xvfb did not start"
  export DISPLAY=":$(tr -dc 0-9 <"$folder/display")"
}

wine_prefix_start() {
  local folder=$1 tool
  for tool in wine wineboot wineserver xdotool; do
    command -v "$tool" >/dev/null || wine_desktop_fail "$tool is not installed"
  done
  locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\?8' ||
    wine_desktop_fail "the locale ja_JP.UTF-8 is not generated"
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
  export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
  # A prefix of its own, whose server wine_desktop_stop ends.
  export WINEPREFIX=$folder/prefix
  wineboot -i >"$folder/wineboot.log" 2>&1 || wine_desktop_fail "wineboot failed"
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 ||
    wine_desktop_fail "cannot set Managed=N"
}

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

wine_program_start() {
  wine "$1" >"$2" 2>&1 &
  program_pid=$!
  main_window_shown() { window=$(window_named '^Quillreel$') && [[ -n $window ]]; }
  timeout=30 until_true main_window_shown || return 1
  xdotool windowfocus --sync "$window"
}

save_dialog_shown() { dialog=$(window_named '^名前を付けて保存$') && [[ -n $dialog ]]; }

wine_desktop_stop() {
  local pid
  wineserver -k 2>/dev/null || true
  for pid in "${wine_desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}

# Waits until a test passes; false after ${timeout:-10} seconds.
until_true() {
  local i
  for ((i = 0; i < ${timeout:-10} * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# A run inside the desktop that ime_session.sh made, under its input method.
wine_ime_program_start() {
  local program=$1
  [[ -n ${DISPLAY:-} && -n ${IME_SESSION_DIR:-} && -n ${XMODIFIERS:-} ]] ||
    wine_desktop_fail "run me through ime_session.sh with IME_SESSION_XIM=1"
  workdir=$(mktemp -d "$IME_SESSION_DIR/wine.XXXXXX")
  trap wine_ime_program_stop EXIT
  wine_prefix_start "$workdir"
  mkdir "$workdir/cwd"
  cd "$workdir/cwd"
  wine_program_start "$program" "$workdir/program.log" || fail "no main window"
  # Wine opens its input context on the X input method once the window has
  # the focus; a key before that never reaches the input method.
  sleep 1
}

wine_ime_program_stop() {
  local status=$?
  [[ -n ${program_pid:-} ]] && kill "$program_pid" 2>/dev/null
  wine_desktop_stop
  exit "$status"
}

fail() {
  echo "${0##*/}: $*" >&2
  [[ -s ${workdir:-}/program.log ]] && sed 's/^/  | /' "$workdir/program.log" >&2
  exit 1
}

# The conversions' expected page comes from conversion_steps.sh.
save_conversions_page() {
  # From the memo: Preview, Loop, Lines, back to the memo, Preview; then Save.
  keys Tab Tab 1 Tab 1 Tab Tab space Tab Tab Tab space
  until_true save_dialog_shown || fail "no save dialog"
  keys p a g e period h t m l Return
  page_saved() { [[ -s page.html ]] && ! save_dialog_shown; }
  until_true page_saved || fail "no page saved"
  expected_conversions_page "$workdir/expected.html"
  if ! cmp "$workdir/expected.html" page.html; then
    diff <(iconv -f CP932 -t UTF-8 "$workdir/expected.html") <(iconv -f CP932 -t UTF-8 page.html) |
      sed 's/^/  | /' >&2 || true
    fail "the saved page differs from the expected one"
  fi
}

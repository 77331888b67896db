#!/usr/bin/env bash
# Runs a command inside a private desktop session with a Japanese input method:
#
#   ime_session.sh COMMAND [ARG...]
#
# The session is an Xvfb server on a free display, a private D-Bus session bus
# and one of three input methods in hiragana mode, chosen by IME_SESSION_IM:
#
#   ibus-mozc    ibus-daemon with mozc (the default)
#   fcitx5-mozc  fcitx5 with mozc
#   ibus-anthy   ibus-daemon with anthy
#
# all with a fresh HOME and fresh XDG folders, so that nothing the input method
# learned in an earlier run changes its conversions. With IME_SESSION_XIM=1 the
# input method serves X input method clients (Wine) as well, and XMODIFIERS
# names it; the session waits until its server is listed in the root window's
# XIM_SERVERS, for a client that starts before cannot find it later. The command runs with
# DISPLAY, DBUS_SESSION_BUS_ADDRESS, QT_IM_MODULE and QT_QPA_PLATFORM=xcb set,
# with IME_SESSION_IM, and with IME_SESSION_DIR, a folder of its own. Its exit
# status is the harness's; a session that cannot be set up fails with status 1
# and says why. Everything started is stopped by its process id at the end.
#
# mozc_server refuses to run as root and then every key passes through the
# input method untouched; as root, the whole session and the command therefore
# run as nobody. Arguments that name files nobody cannot read (a build under
# /root) are copied into the session and the command gets the copies; a test
# script comes with the whole tests folder, for the scripts it sources.
set -euo pipefail

# The ibus tools are Python scripts that need the system's python3 with gi.
export PATH=/usr/bin:/bin:/usr/sbin:/sbin${PATH:+:$PATH}

if (($# == 0)); then
  echo "usage: $0 COMMAND [ARG...]" >&2
  exit 2
fi

readonly step_timeout=20 # seconds for each part of the session to come up
export IME_SESSION_IM=${IME_SESSION_IM:-ibus-mozc}

fail() {
  echo "ime_session: $*" >&2
  exit 1
}

case $IME_SESSION_IM in
  ibus-mozc) tools=(ibus-daemon ibus) engine=mozc-jp packages="ibus ibus-mozc" xim=ibus ;;
  ibus-anthy) tools=(ibus-daemon ibus) engine=anthy packages="ibus ibus-anthy" xim=ibus ;;
  fcitx5-mozc)
    tools=(fcitx5 fcitx5-remote dbus-send) packages="fcitx5 fcitx5-mozc fcitx5-frontend-qt6"
    xim=fcitx
    ;;
  *) fail "IME_SESSION_IM is $IME_SESSION_IM, not ibus-mozc, fcitx5-mozc or ibus-anthy" ;;
esac
if [[ ${IME_SESSION_XIM:-} == 1 ]]; then tools+=(xprop); fi
for tool in Xvfb dbus-daemon "${tools[@]}"; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (packages xvfb dbus $packages)"
done
if [[ $IME_SESSION_IM == *mozc ]]; then
  [[ -x /usr/lib/mozc/mozc_server ]] || fail "mozc_server is not installed (package mozc-server)"
fi

session=$(mktemp -d "${TMPDIR:-/tmp}/ime-session.XXXXXX")
chmod 755 "$session"
started_pids=()

# Every process of the session carries this variable, so that the ones the
# input method starts on its own (mozc_server detaches from its parent) are
# found and stopped too, and no process of another session is touched.
export IME_SESSION_MARK=$session

session_pids() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [[ $pid == "$$" || $pid == "$BASHPID" ]] && continue
    if grep -qzxF "IME_SESSION_MARK=$session" "$environ" 2>/dev/null; then
      echo "$pid"
    fi
  done
}

stop_session() {
  local status=$? pids pid i
  trap - EXIT INT TERM
  pids=$( (printf '%s\n' "${started_pids[@]}"; session_pids) | sort -un)
  for pid in $pids; do kill -TERM "$pid" 2>/dev/null || true; done
  for ((i = 0; i < 30; i++)); do
    pids=$(for pid in $pids; do kill -0 "$pid" 2>/dev/null && echo "$pid"; done || true)
    [[ -z $pids ]] && break
    sleep 0.1
  done
  for pid in $pids; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$session"
  exit "$status"
}
trap stop_session EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

show_log() {
  [[ -s $1 ]] && sed 's/^/  | /' "$1" >&2
  return 0
}

# Waits until a test passes, or fails after step_timeout seconds.
wait_for() {
  local what=$1 log=$2 i
  shift 2
  for ((i = 0; i < step_timeout * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  show_log "$log"
  fail "$what did not come up within $step_timeout s"
}

as_user=()
if ((EUID == 0)); then
  command -v setpriv >/dev/null || fail "setpriv is not installed (package util-linux)"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

mkdir -p "$session"/{home,config/{mozc,fcitx5/conf,glib-2.0/settings},cache,data,runtime,tmp,stage,logs}
chmod 700 "$session"/runtime
cat >"$session/config/mozc/ibus_config.textproto" <<'EOF'
engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
EOF
# fcitx5 with a keyboard and mozc, mozc on from the start and one input state
# for every window, so that the save dialog gets the same.
cat >"$session/config/fcitx5/profile" <<'EOF'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
EOF
cat >"$session/config/fcitx5/config" <<'EOF'
[Behavior]
ActiveByDefault=True
ShareInputState=All
EOF
# fcitx5's XIM server hands a client the composition only in the on-the-spot
# style; in its default style Wine sees nothing but the commits.
cat >"$session/config/fcitx5/conf/xim.conf" <<'EOF'
UseOnTheSpot=True
EOF
# anthy starts in Latin input unless told hiragana (input-mode 0).
cat >"$session/config/glib-2.0/settings/keyfile" <<'EOF'
[org/freedesktop/ibus/engine/anthy/common]
input-mode=0
EOF

command=("$@")
tests_dir=$(realpath "$(dirname "$0")/..")
stage_tests() {
  [[ -d $session/stage/tests ]] && return 0
  mkdir -p "$session/stage/tests"
  tar -C "$tests_dir" --exclude=node_modules -cf - . | tar -C "$session/stage/tests" -xf -
}
if ((EUID == 0)); then
  for ((i = 0; i < ${#command[@]}; i++)); do
    arg=${command[i]}
    if ((i == 0)) && [[ $arg != */* ]]; then continue; fi
    if [[ -f $arg ]] && ! "${as_user[@]}" test -r "$arg"; then
      arg=$(realpath "$arg")
      if [[ $arg == "$tests_dir"/* ]]; then
        # A test script finds the scripts it sources beside it, so the whole
        # tests folder goes with it, at the same place relative to it.
        stage_tests
        command[i]=$session/stage/tests/${arg#"$tests_dir"/}
      else
        copy="$session/stage/$i-$(basename "$arg")"
        cp -p "$arg" "$copy"
        command[i]=$copy
      fi
    fi
  done
  chown -R nobody:nogroup "$session"/{home,config,cache,data,runtime,tmp,stage,logs}
fi

export HOME=$session/home
export XDG_CONFIG_HOME=$session/config
export XDG_CACHE_HOME=$session/cache
export XDG_DATA_HOME=$session/data
export XDG_RUNTIME_DIR=$session/runtime
export TMPDIR=$session/tmp
export IME_SESSION_DIR=$session/tmp
export GSETTINGS_BACKEND=keyfile
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The desktop's name would choose Qt's platform theme, and with it the save dialog.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS IBUS_ADDRESS XMODIFIERS GTK_IM_MODULE \
  SESSION_MANAGER XDG_SESSION_TYPE XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME

# Xvfb picks a free display itself and reports its number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
  3>"$session/display" >"$session/logs/xvfb.log" 2>&1 &
started_pids+=($!)
wait_for "Xvfb" "$session/logs/xvfb.log" test -s "$session/display"
DISPLAY=":$(tr -dc 0-9 <"$session/display")"
export DISPLAY

"${as_user[@]}" dbus-daemon --session --fork --nosyslog --address="unix:dir=$session/runtime" \
  --print-address=3 --print-pid=4 3>"$session/bus-address" 4>"$session/bus-pid" \
  >"$session/logs/dbus.log" 2>&1 || {
  show_log "$session/logs/dbus.log"
  fail "the D-Bus session bus did not start"
}
started_pids+=("$(tr -dc 0-9 <"$session/bus-pid")")
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$session/bus-address")
export DBUS_SESSION_BUS_ADDRESS

start_ibus() {
  local xim_option=()
  if [[ ${IME_SESSION_XIM:-} == 1 ]]; then xim_option=(--xim); fi
  "${as_user[@]}" ibus-daemon --panel=disable --emoji-extension=disable --config=disable \
    --cache=refresh "${xim_option[@]}" >"$session/logs/im.log" 2>&1 &
  started_pids+=($!)
  engine_listed() { "${as_user[@]}" ibus list-engine 2>/dev/null | grep -qw "$engine"; }
  wait_for "ibus-daemon with the $engine engine" "$session/logs/im.log" engine_listed
  # "ibus engine" may report failure although the engine is set; ask again.
  engine_selected() {
    "${as_user[@]}" ibus engine "$engine" >/dev/null 2>&1 || true
    [[ $("${as_user[@]}" ibus engine 2>/dev/null) == "$engine" ]]
  }
  wait_for "the $engine engine" "$session/logs/im.log" engine_selected
  export QT_IM_MODULE=ibus
}

# fcitx5-remote before fcitx5 owns its name makes D-Bus start a second fcitx5,
# and the first one exits; so the name is awaited first.
start_fcitx5() {
  local addons=dbus,dbusfrontend,keyboard,mozc
  if [[ ${IME_SESSION_XIM:-} == 1 ]]; then addons+=,xcb,xim; fi
  "${as_user[@]}" fcitx5 --disable=all --enable="$addons" >"$session/logs/im.log" 2>&1 &
  started_pids+=($!)
  name_owned() {
    "${as_user[@]}" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 \
      2>/dev/null | grep -q "boolean true"
  }
  wait_for "fcitx5 on the session bus" "$session/logs/im.log" name_owned
  export QT_IM_MODULE=fcitx
}

if [[ $IME_SESSION_IM == fcitx5-mozc ]]; then start_fcitx5; else start_ibus; fi
if [[ ${IME_SESSION_XIM:-} == 1 ]]; then
  xim_listed() { xprop -root XIM_SERVERS 2>/dev/null | grep -qF "@server=$xim"; }
  wait_for "the XIM server @server=$xim" "$session/logs/im.log" xim_listed
  export XMODIFIERS=@im=$xim
fi
export QT_QPA_PLATFORM=xcb
# A working folder that nobody cannot enter would break the command's own
# relative paths anyway; the session's folder stands in for it.
"${as_user[@]}" test -x . || cd "$IME_SESSION_DIR"
set +e
"${as_user[@]}" "${command[@]}" </dev/null
status=$?
set -e
if ((status != 0)); then
  echo "ime_session: the command exited with status $status" >&2
  show_log "$session/logs/im.log"
fi
exit "$status"

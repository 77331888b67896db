#!/usr/bin/env bash
# The Debian package as a user meets it: lintian finds no error in it, apt
# installs it, the menu entry and the metainfo validate and share one id with
# the icon, which is there in every size; /usr/bin/quillreel starts under Xvfb,
# shows its window with the class that the menu entry names and ends with
# status 0 when the window is closed; removing and purging the package leaves
# none of its files behind.
#
#   package_check.sh QUILLREEL.DEB
#
# It installs and removes a system package, so it runs as root, and only where
# Quillreel is not installed already.
set -euo pipefail

readonly timeout=20 # seconds for anything awaited

fail() {
  echo "package_check: $*" >&2
  exit 1
}
step() { echo "package_check: $*"; }

(($# == 1)) || {
  echo "usage: $0 QUILLREEL.DEB" >&2
  exit 2
}
deb=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
[[ -f $deb ]] || fail "no package at $deb"
((EUID == 0)) || fail "run me as root: I install and remove the package"
installed() { dpkg-query -W -f='${Status}' quillreel 2>/dev/null | grep -q "ok installed"; }
installed && fail "quillreel is installed already; remove it first (apt-get purge quillreel)"
for tool in lintian desktop-file-validate appstreamcli Xvfb xdotool xprop identify c++; do
  command -v "$tool" >/dev/null ||
    fail "$tool is not installed (packages lintian desktop-file-utils appstream xvfb xdotool x11-utils imagemagick g++)"
done

export DEBIAN_FRONTEND=noninteractive
work=$(mktemp -d)
started_pids=()
we_installed=false
clean_up() {
  local status=$? pid
  for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if $we_installed && installed; then apt-get purge -y -qq quillreel >/dev/null || true; fi
  rm -rf "$work"
  exit "$status"
}
trap clean_up EXIT

step "lintian"
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"

step "installing with apt"
we_installed=true
apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$deb" || fail "apt-get cannot install the package"
dpkg-query -L quillreel | sort >"$work/files"

step "menu entry, metainfo and icon"
app_id=$(sed -n 's|^/usr/share/applications/\(.*\)\.desktop$|\1|p' "$work/files")
[[ -n $app_id ]] || fail "the package has no menu entry"
desktop=/usr/share/applications/$app_id.desktop
metainfo=/usr/share/metainfo/$app_id.metainfo.xml
entry() { sed -n "s/^$1=//p" "$desktop"; }
desktop-file-validate "$desktop" || fail "$desktop is not valid"
appstreamcli validate --no-net --strict "$metainfo" || fail "$metainfo is not valid"
grep -qF "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
[[ $(entry Icon) == "$app_id" ]] || fail "the menu entry's icon is \"$(entry Icon)\", not $app_id"
icons=/usr/share/icons/hicolor
[[ -s $icons/scalable/apps/$app_id.svg ]] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x$size/apps/$app_id.png
  [[ -s $png ]] || fail "no ${size}x$size icon"
  [[ $(identify -format '%wx%h' "$png") == "${size}x$size" ]] || fail "$png is not ${size}x$size"
done
[[ $(command -v "$(entry Exec)") == /usr/bin/quillreel ]] ||
  fail "the menu entry starts \"$(entry Exec)\", not /usr/bin/quillreel"

step "starting /usr/bin/quillreel under Xvfb"
c++ -o "$work/close_window" "$here/close_window.cpp" -lX11
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
started_pids+=($!)
for ((i = 0; i < timeout * 10; i++)); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=":$(tr -dc 0-9 <"$work/display")"
export DISPLAY QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
/usr/bin/quillreel >"$work/program.log" 2>&1 &
program_pid=$!
started_pids+=("$program_pid")
window=$(timeout "$timeout" xdotool search --sync --onlyvisible --pid "$program_pid" --name '^Quillreel$' |
  head -n 1) || true
[[ -n $window ]] || fail "no window \"Quillreel\" within $timeout s: $(cat "$work/program.log")"
# WM_CLASS(STRING) = "instance", "class"; menus match the class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
[[ $class == "$(entry StartupWMClass)" ]] ||
  fail "the window's class is \"$class\", the menu entry expects \"$(entry StartupWMClass)\""

step "closing the window"
"$work/close_window" "$window"
for ((i = 0; i < timeout * 10; i++)); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs $timeout s after its window was closed"
status=0
wait "$program_pid" || status=$?
((status == 0)) || fail "the program ended with status $status: $(cat "$work/program.log")"

step "removing and purging"
apt-get remove -y -qq -o DPkg::Lock::Timeout=300 quillreel || fail "apt-get cannot remove the package"
# With no configuration files, dpkg forgets the package on removal already;
# apt then knows no quillreel to purge.
known() { dpkg-query -W -f='${db:Status-Status}' quillreel 2>/dev/null | grep -qv '^not-installed$'; }
if known; then
  apt-get purge -y -qq -o DPkg::Lock::Timeout=300 quillreel || fail "apt-get cannot purge the package"
fi
known && fail "dpkg still knows quillreel after the purge"
we_installed=false
while read -r path; do
  # Folders such as /usr/share/man stay for other packages; the package's own go.
  if [[ -e $path && (! -d $path || $path == */quillreel) ]]; then
    fail "$path is left behind"
  fi
done <"$work/files"
step "the package installs, starts, closes and removes cleanly"

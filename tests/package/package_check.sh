#!/usr/bin/env bash
# The Debian package as a user meets it: lintian finds no error in it, apt
# installs it, the menu entries of both programs and the metainfo validate and
# share one id with the icon, which is there in every size; the MIME cache
# lists the player for web pages; both programs have manual pages in English
# and Japanese that man finds and reads a name line from; /usr/bin/quillreel
# and /usr/bin/quillreel-player each start under Xvfb, show their window with
# the class that their menu entry names and end with status 0 when the window
# is closed; the player exports a page to a GIF without a window; removing and
# purging the package leaves none of its files behind.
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

step "menu entries, metainfo and icon"
metainfo=$(grep '^/usr/share/metainfo/.*\.metainfo\.xml$' "$work/files") ||
  fail "the package has no metainfo"
app_id=$(basename "$metainfo" .metainfo.xml)
appstreamcli validate --no-net --strict "$metainfo" || fail "$metainfo is not valid"
grep -qF "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
# Each program's entry validates, is launched by the metainfo, shows the one
# icon and starts its program.
entry() { sed -n "s/^$2=//p" "/usr/share/applications/$1.desktop"; }
check_entry() {
  local id=$1 program=$2 desktop=/usr/share/applications/$1.desktop
  [[ -f $desktop ]] || fail "the package has no menu entry $id"
  desktop-file-validate "$desktop" || fail "$desktop is not valid"
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
  [[ $(entry "$id" Icon) == "$app_id" ]] || fail "$id's icon is \"$(entry "$id" Icon)\", not $app_id"
  local exec
  read -r exec _ <<<"$(entry "$id" Exec)"
  [[ $(command -v "$exec") == "$program" ]] || fail "$id starts \"$exec\", not $program"
  # man-db's reading of each manual page's name line (the one that whatis
  # and apropos show), English and Japanese.
  local name language page
  name=$(basename "$program")
  for language in "" ja/; do
    page=/usr/share/man/${language}man1/$name.1.gz
    [[ -s $page ]] || fail "no manual page $page for $program"
    lexgrog "$page" | grep -q "^$page: \"$name - ." || fail "$page has no name line: $(lexgrog "$page")"
  done
  [[ $(man -L ja -w "$name") == /usr/share/man/ja/man1/$name.1.gz ]] ||
    fail "man shows not the Japanese page of $name in Japanese, but $(man -L ja -w "$name")"
}
check_entry "$app_id" /usr/bin/quillreel
check_entry "$app_id.Player" /usr/bin/quillreel-player
# Listed for pages under "Open With", but no default for them.
[[ $(entry "$app_id.Player" MimeType) == "text/html;" ]] || fail "the player does not open text/html"
if grep -rqs "$app_id.Player" /usr/share/applications/mimeapps.list /etc/xdg/mimeapps.list; then
  fail "the package makes the player a default application"
fi
# "Open With" lists it only from the MIME cache, which the recommended
# desktop-file-utils builds when the package installs its entry.
dpkg-deb -f "$deb" Recommends | grep -qw desktop-file-utils ||
  fail "the package does not recommend desktop-file-utils"
grep -q "^text/html=.*$app_id\.Player\.desktop" /usr/share/applications/mimeinfo.cache ||
  fail "the MIME cache does not list the player for text/html"
icons=/usr/share/icons/hicolor
[[ -s $icons/scalable/apps/$app_id.svg ]] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x$size/apps/$app_id.png
  [[ -s $png ]] || fail "no ${size}x$size icon"
  [[ $(identify -format '%wx%h' "$png") == "${size}x$size" ]] || fail "$png is not ${size}x$size"
done

step "the player in the browser"
web_player=/usr/share/quillreel/quillreel-player.html
[[ -s $web_player ]] || fail "the package has no $web_player"
(($(stat -c %s "$web_player") <= 1500000)) || fail "$web_player is larger than 1.5 MB"
node "$here/../browser/play-page.mjs" "$web_player" "$here/../golden/worked-example.expected.html" ||
  fail "$web_player does not play a page"

step "exporting a page without a window"
page=$here/../golden/worked-example.expected.html
/usr/bin/quillreel-player --export "$work/page.gif" "$page" >"$work/export.log" 2>&1 ||
  fail "quillreel-player --export failed: $(cat "$work/export.log")"
# Six texts, the first reading's last frame once with its underline and once
# without: the posts of a reading committed as typed.
[[ $(identify "$work/page.gif" | wc -l) == 7 ]] || fail "the exported GIF has not its 7 pictures"

step "starting both programs under Xvfb"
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
# The player keeps its window's size: here, not in the caller's home.
export XDG_CONFIG_HOME=$work/config
c++ -o "$work/close_window" "$here/close_window.cpp" -lX11
# Starts a program, finds its window by its title, checks its class against
# the menu entry's, closes the window and waits for status 0.
start_and_close() {
  local id=$1 title=$2 program_pid window class status=0
  shift 2
  step "starting $1"
  "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  started_pids+=("$program_pid")
  window=$(timeout "$timeout" xdotool search --sync --onlyvisible --pid "$program_pid" --name "$title" |
    head -n 1) || true
  [[ -n $window ]] || fail "no window \"$title\" within $timeout s: $(cat "$work/program.log")"
  # WM_CLASS(STRING) = "instance", "class"; menus match the class.
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
  [[ $class == "$(entry "$id" StartupWMClass)" ]] ||
    fail "the window's class is \"$class\", $id expects \"$(entry "$id" StartupWMClass)\""
  step "closing the window of $1"
  "$work/close_window" "$window"
  for ((i = 0; i < timeout * 10; i++)); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "$1 still runs $timeout s after its window was closed"
  wait "$program_pid" || status=$?
  ((status == 0)) || fail "$1 ended with status $status: $(cat "$work/program.log")"
}
start_and_close "$app_id" '^Quillreel$' /usr/bin/quillreel
start_and_close "$app_id.Player" '^worked-example\.expected\.html — Quillreel Player$' \
  /usr/bin/quillreel-player "$page"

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

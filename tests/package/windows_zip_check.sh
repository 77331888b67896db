#!/usr/bin/env bash
# The Windows zip as a user unpacks it: one folder holding quillreel.exe and
# the player in the browser beside it, the licence, both guides and the
# picture they show, and a program that needs no DLL beyond those every
# Windows has.
#
#   windows_zip_check.sh QUILLREEL-WIN32.ZIP
set -euo pipefail

fail() {
  echo "windows_zip_check: $*" >&2
  exit 1
}

(($# == 1)) || {
  echo "usage: $0 QUILLREEL-WIN32.ZIP" >&2
  exit 2
}
zip=$(realpath "$1")
[[ -f $zip ]] || fail "no zip at $zip"
top=$(basename "$zip" .zip)

folder=$(mktemp -d -t quillreel-zip.XXXXXX)
trap 'rm -rf "$folder"' EXIT
(cd "$folder" && cmake -E tar xf "$zip")

expected=$(printf '%s\n' "$top/LICENSE.txt" "$top/README.ja.md" "$top/README.md" \
  "$top/docs/screenshot.png" "$top/quillreel-player.html" "$top/quillreel.exe" | sort)
found=$(cd "$folder" && find . -type f | sed 's#^\./##' | sort)
[[ $found == "$expected" ]] || fail "the zip holds"$'\n'"$found"$'\n'"instead of"$'\n'"$expected"

web_player=$folder/$top/quillreel-player.html
(($(stat -c %s "$web_player") <= 1500000)) || fail "quillreel-player.html is larger than 1.5 MB"
here=$(dirname "$(realpath "$0")")
node "$here/../browser/play-page.mjs" "$web_player" "$here/../golden/worked-example.expected.html" ||
  fail "the zip's quillreel-player.html does not play a page"

# The system's own DLLs, whatever case the linker writes them in.
allowed='^(ADVAPI32|COMCTL32|COMDLG32|GDI32|IMM32|KERNEL32|msvcrt|SHELL32|USER32)\.dll$'
imports=$(i686-w64-mingw32-objdump -p "$folder/$top/quillreel.exe" | sed -n 's/^\s*DLL Name: //p')
[[ -n $imports ]] || fail "quillreel.exe lists no DLL it imports"
if strays=$(grep -Eiv "$allowed" <<<"$imports"); then
  fail "quillreel.exe needs DLLs that Windows does not have: $strays"
fi
echo "windows_zip_check: $(basename "$zip") holds the program, the player in the browser and the guides; it imports" $imports

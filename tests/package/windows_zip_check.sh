#!/usr/bin/env bash
# The Windows zip as a user unpacks it: one folder holding quillreel.exe, the
# licence, both guides and the picture they show, and a program that needs no
# DLL beyond those every Windows has.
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
  "$top/docs/screenshot.png" "$top/quillreel.exe" | sort)
found=$(cd "$folder" && find . -type f | sed 's#^\./##' | sort)
[[ $found == "$expected" ]] || fail "the zip holds"$'\n'"$found"$'\n'"instead of"$'\n'"$expected"

# The system's own DLLs, whatever case the linker writes them in.
allowed='^(ADVAPI32|COMCTL32|COMDLG32|GDI32|IMM32|KERNEL32|msvcrt|SHELL32|USER32)\.dll$'
imports=$(i686-w64-mingw32-objdump -p "$folder/$top/quillreel.exe" | sed -n 's/^\s*DLL Name: //p')
[[ -n $imports ]] || fail "quillreel.exe lists no DLL it imports"
if strays=$(grep -Eiv "$allowed" <<<"$imports"); then
  fail "quillreel.exe needs DLLs that Windows does not have: $strays"
fi
echo "windows_zip_check: $(basename "$zip") holds the program and its guides; it imports" $imports

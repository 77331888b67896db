#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own, made on first use:
#   wine_env.sh PREFIX PROGRAM [ARGUMENTS...]
# The exit status is the program's. Windows takes its locale, and so its code
# page, from LANG: QUILLREEL_WINE_LOCALE if set (ja_JP.UTF-8 gives GetACP() 932),
# else C.UTF-8 (1252). Either is UTF-8, which Wine needs for non-ASCII file names.
set -euo pipefail

prefix=$1
shift
export WINEPREFIX=$prefix
export WINEARCH=win32
# No Mono and no Gecko: nothing here needs them, and installing them asks.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=${WINEDEBUG:--all}
unset LC_ALL
export LANG=${QUILLREEL_WINE_LOCALE:-C.UTF-8}
if ! locale -a | grep -qix "${LANG/UTF-8/utf8}"; then
  echo "wine_env.sh: the locale $LANG is missing (localedef -i ${LANG%%.*} -f UTF-8 $LANG)" >&2
  exit 1
fi

mkdir -p "$(dirname "$prefix")"
# Tests start in parallel; the first one makes the prefix, the others wait.
exec 9>"$prefix.lock"
flock 9
if [[ ! -f $prefix/system.reg ]]; then
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
# The server and the helper programs that the first program of a session
# starts keep that program's output open until the server quits, which ctest
# waits for. Started here with no output, they hold nothing of a test's, and
# the server waits a minute for the next program.
if wineserver -p60 </dev/null >/dev/null 2>&1; then
  wineboot </dev/null >/dev/null 2>&1
fi
flock -u 9
exec 9>&-

# QUILLREEL_WINE_FILE_BLOCKS limits the size of any file the program writes,
# in blocks of 512 bytes; a write past it fails, as on a full disk.
if [[ -n ${QUILLREEL_WINE_FILE_BLOCKS:-} ]]; then
  trap '' XFSZ
  ulimit -f "$QUILLREEL_WINE_FILE_BLOCKS"
fi

exec wine "$@"

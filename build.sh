#!/usr/bin/env bash
# Installs what Quillreel needs on Debian 12, builds it, then starts it (run),
# runs every test (test) or runs the tests built with sanitizers (sanitize).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
build_packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic)
test_packages=(xvfb xauth x11-utils xdotool libxtst-dev dbus dbus-x11 ibus ibus-mozc mozc-server
  chromium util-linux imagemagick g++-mingw-w64-i686 wine wine32:i386 locales fonts-ipafont)

wanted=("${build_packages[@]}")
if [[ $mode != run ]]; then wanted+=("${test_packages[@]}"); fi
command -v npm >/dev/null || wanted+=(nodejs npm)

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  if ((EUID == 0)); then
    export DEBIAN_FRONTEND=noninteractive
    # Wine's 32-bit loader comes from the i386 archive, known only once added.
    if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
      dpkg --add-architecture i386
    fi
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Quillreel needs these Debian packages; install them with:" >&2
    [[ " ${missing[*]} " == *":i386 "* ]] && echo "  sudo dpkg --add-architecture i386 && sudo apt-get update" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

# The Windows tests run under Wine in the Japanese locale too.
ensure_japanese_locale() {
  locale -a | grep -qix 'ja_JP.utf8' && return
  if ((EUID == 0)); then
    localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
  else
    echo "The Windows tests need the ja_JP.UTF-8 locale; make it with:" >&2
    echo "  sudo localedef -i ja_JP -f UTF-8 ja_JP.UTF-8" >&2
    exit 1
  fi
}

configure_and_build() {
  local folder=$1
  shift
  cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
  cmake --build "$folder"
}

case $mode in
  run)
    configure_and_build build -DQUILLREEL_TESTS=OFF -DQUILLREEL_BENCH=OFF
    exec build/app/quillreel
    ;;
  test)
    configure_and_build build -DQUILLREEL_TESTS=ON -DQUILLREEL_BENCH=ON
    if [[ -f tests/browser/package.json ]]; then
      (cd tests/browser && npm ci --no-audit --no-fund --silent)
    fi
    ctest --test-dir build --output-on-failure --no-tests=error
    # The same tests that need no toolkit, built for Windows and run under Wine.
    ensure_japanese_locale
    configure_and_build build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
    ctest --test-dir build-win32 --output-on-failure --no-tests=error -j"$(nproc)"
    ;;
  sanitize)
    configure_and_build build-sanitize -DQUILLREEL_SANITIZE=ON -DQUILLREEL_TESTS=ON -DQUILLREEL_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-sanitize --output-on-failure --no-tests=error -LE slow
    ;;
  *)
    echo "usage: $0 [run|test|sanitize]" >&2
    exit 2
    ;;
esac

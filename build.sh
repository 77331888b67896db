#!/usr/bin/env bash
# Installs what Quillreel needs on Debian 12, builds it, then starts it (run),
# runs every test (test), runs the tests built with sanitizers by GCC and by
# clang (sanitize), runs the fuzz targets for a bounded time each (fuzz), makes
# the Debian package (package) or makes it and checks it by installing,
# starting and removing it (package-check, as root: CI does).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
# qt6-translations-l10n: the toolkit's own texts (the save dialog's) in the
# desktop's language. qt6-tools-dev and qt6-l10n-tools: CMake's LinguistTools
# and the lupdate and lrelease behind them, which build the player's own.
build_packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic librsvg2-bin
  libgif-dev libwebp-dev libimagequant-dev libfontconfig-dev qt6-translations-l10n qt6-tools-dev
  qt6-l10n-tools libavformat-dev libavcodec-dev libswscale-dev libavutil-dev)
# The player's runtime libraries (libgif7, libwebp7, libwebpmux3, libimagequant0,
# libfontconfig1, and FFmpeg's libavformat59, libavcodec59, libswscale6 and
# libavutil57 with their libx264 and libvpx) come with these -dev packages;
# dpkg-shlibdeps names them in the package's Depends.
# ffmpeg: the command line that the player's benchmark measures its exports beside.
test_packages=(xvfb xauth x11-utils xdotool libxtst-dev dbus dbus-x11 ibus ibus-mozc mozc-server
  ibus-anthy fcitx5 fcitx5-mozc fcitx5-frontend-qt6 chromium util-linux imagemagick
  clang libfuzzer-14-dev g++-mingw-w64-i686 icoutils wine wine32:i386 locales fonts-ipafont
  at-spi2-core python3-pyatspi qt6-gtk-platformtheme emscripten nlohmann-json3-dev
  fonts-noto-color-emoji firefox-esr ffmpeg)
# dpkg-shlibdeps computes the package's dependencies from the files that "file"
# finds to be programs; icoutils' icotool packs quillreel.exe's icon.
# emscripten compiles the player's core for quillreel-player.html, the player
# in the browser, which node and npm (below) bundle with its front end.
package_packages=(dpkg-dev file g++-mingw-w64-i686 icoutils emscripten)
package_check_packages=(lintian desktop-file-utils appstream)

wanted=("${build_packages[@]}")
case $mode in
  run) ;;
  package) wanted+=("${package_packages[@]}") ;;
  package-check)
    wanted+=("${package_packages[@]}" "${test_packages[@]}" "${package_check_packages[@]}")
    ;;
  *) wanted+=("${test_packages[@]}") ;;
esac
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

# The Linux and the Windows tests run under the Japanese locale too.
ensure_japanese_locale() {
  locale -a | grep -qix 'ja_JP.utf8' && return
  if ((EUID == 0)); then
    # Listed in locale.gen as well, so that locale-gen, which the locales
    # package runs when it is upgraded, keeps it rather than dropping it.
    if [[ -f /etc/locale.gen ]] && ! grep -qx 'ja_JP.UTF-8 UTF-8' /etc/locale.gen; then
      echo 'ja_JP.UTF-8 UTF-8' >>/etc/locale.gen
    fi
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

# quillreel-player.html, built by Emscripten in a folder of its own; the
# other builds install it and test it from there.
web_player=$PWD/build-web/player/web/quillreel-player.html
build_web_player() {
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build-web
}

# playwright-core, as tests/browser's lock file pins it.
install_browser_test_packages() {
  (cd tests/browser && npm ci --no-audit --no-fund --silent)
}

# A release build: stripped by CPack, with the hardening flags of Debian's own
# packages; the package lands in build-package/.
make_package() {
  local flags=(env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get)
  build_web_player
  configure_and_build build-package -DCMAKE_BUILD_TYPE=Release -DQUILLREEL_TESTS=OFF \
    -DQUILLREEL_WEB_PLAYER="$web_player" \
    -DQUILLREEL_BENCH=OFF -DCMAKE_CXX_FLAGS="$("${flags[@]}" CPPFLAGS) $("${flags[@]}" CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$("${flags[@]}" LDFLAGS)"
  rm -f build-package/quillreel_*.deb
  (cd build-package && cpack -G DEB)
  # The Windows program, zipped with the licence and the guides.
  configure_and_build build-package-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake \
    -DCMAKE_BUILD_TYPE=Release -DQUILLREEL_TESTS=OFF -DQUILLREEL_BENCH=OFF \
    -DQUILLREEL_WEB_PLAYER="$web_player"
  rm -f build-package-win32/quillreel-*-win32.zip
  (cd build-package-win32 && cpack -G ZIP)
}

case $mode in
  run)
    configure_and_build build -DQUILLREEL_TESTS=OFF -DQUILLREEL_BENCH=OFF
    exec build/app/quillreel
    ;;
  test)
    build_web_player
    configure_and_build build -DQUILLREEL_TESTS=ON -DQUILLREEL_BENCH=ON \
      -DQUILLREEL_WEB_PLAYER="$web_player"
    install_browser_test_packages
    # The desktop's dialogs and the system's messages speak Japanese in the
    # Linux tests run under that locale, and the Windows tests run under it too.
    ensure_japanese_locale
    ctest --test-dir build --output-on-failure --no-tests=error
    # The same tests that need no toolkit, built for Windows and run under Wine.
    configure_and_build build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
    ctest --test-dir build-win32 --output-on-failure --no-tests=error -j"$(nproc)"
    ;;
  sanitize)
    # Each compiler's sanitizers catch faults that the other's miss.
    for compiler in g++ clang++; do
      folder=build-sanitize-$compiler
      configure_and_build "$folder" -DCMAKE_CXX_COMPILER=$compiler -DQUILLREEL_SANITIZE=ON \
        -DQUILLREEL_TESTS=ON -DQUILLREEL_BENCH=OFF
      ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$folder" --output-on-failure --no-tests=error -LE slow
    done
    ;;
  fuzz)
    # Every target replays its folder in fuzz/corpus (seeds, and the findings kept
    # there as regression inputs), then fuzzes for a bounded time. A finding fails
    # the run; it is written to build-fuzz/findings/ to be kept in the corpus.
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUILLREEL_FUZZ=ON \
      -DQUILLREEL_TESTS=OFF -DQUILLREEL_BENCH=OFF >/dev/null
    cmake --build build-fuzz --target quillreel_fuzzers
    mkdir -p build-fuzz/findings
    while read -r target; do
      mkdir -p "build-fuzz/corpus/$target"
      "build-fuzz/fuzz/$target" -max_total_time=25 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$target-" "build-fuzz/corpus/$target" \
        "fuzz/corpus/$target" </dev/null
    done <build-fuzz/fuzz/fuzzers.txt
    ;;
  package)
    make_package
    ;;
  package-check)
    make_package
    # Both checks open the player in the browser through playwright-core.
    install_browser_test_packages
    tests/package/package_check.sh build-package/quillreel_*.deb
    tests/package/windows_zip_check.sh build-package-win32/quillreel-*-win32.zip
    ;;
  *)
    echo "usage: $0 [run|test|sanitize|fuzz|package|package-check]" >&2
    exit 2
    ;;
esac

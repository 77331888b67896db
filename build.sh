#!/usr/bin/env bash
# Installs what Quillreel needs on Debian 12, builds it, then starts it (run),
# runs every test (test), runs the tests built with sanitizers by GCC and by
# clang (sanitize) or runs the fuzz targets for a bounded time each (fuzz).
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
build_packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic)
test_packages=(xvfb xauth x11-utils xdotool libxtst-dev dbus dbus-x11 ibus ibus-mozc mozc-server
  chromium util-linux imagemagick clang libfuzzer-14-dev)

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
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Quillreel needs these Debian packages; install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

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
  *)
    echo "usage: $0 [run|test|sanitize|fuzz]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# hollowmere: install what is missing, build, and start the game.
#
#   ./run.sh          build (build/) and open the game in a window
#   ./run.sh test     build normally (build/) and with AddressSanitizer and UBSan
#                     (build-sanitize/), run the benchmark once, then every test in both
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config
          libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsqlite3-dev libcurl4-openssl-dev
          libgtest-dev libbenchmark-dev libpng-dev fonts-dejavu-core fonts-noto-color-emoji lame xdg-utils)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "run.sh: not a Debian system; please install the equivalents of: ${PACKAGES[*]}" >&2
        return 0
    fi
    local missing=() p
    installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
    for p in "${PACKAGES[@]}"; do
        # Either flavour of libcurl's headers will do; they exclude each other.
        if [ "$p" = libcurl4-openssl-dev ] && installed libcurl4-gnutls-dev; then continue; fi
        installed "$p" || missing+=("$p")
    done
    ((${#missing[@]} == 0)) && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "run.sh: installing ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
    else
        echo "run.sh: some packages are missing. Install them with:" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

configure_and_build() {  # DIR [cmake options...]
    local dir=$1
    shift
    local generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    [ -f "$dir/CMakeCache.txt" ] && generator=()
    cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

install_missing

case "${1:-play}" in
    play)
        configure_and_build build
        exec ./build/hollowmere
        ;;
    test)
        # A warning fails the test builds, so none creeps in.
        configure_and_build build -DHOLLOWMERE_WERROR=ON
        configure_and_build build-sanitize -DHOLLOWMERE_SANITIZE=ON -DHOLLOWMERE_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
            -DHOLLOWMERE_WERROR=ON
        echo "== benchmarks: game logic of a displayed frame; the real draw of the screens against a bare SDL loop"
        ./build/hm_bench --benchmark_min_time=0.1
        export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
        export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
        status=0
        echo "== tests, sanitizer build"
        ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" || status=1
        echo "== tests"
        ctest --test-dir build --output-on-failure -j "$(nproc)" || status=1
        exit $status
        ;;
    *)
        echo "usage: $0 [test]" >&2
        exit 2
        ;;
esac

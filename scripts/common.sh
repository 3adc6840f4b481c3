# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Sourced, not run.

RW_PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools \
libgl-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev libjpeg62-turbo-dev \
libxlsxwriter-dev fonts-dejavu-core qt6-translations-l10n unzip poppler-utils"

rw_missing_packages() {
  local missing=""
  for p in $RW_PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
  echo "$missing"
}

rw_install_dependencies() {
  local missing
  missing="$(rw_missing_packages)"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Es fehlen Pakete. Bitte als root ausführen:" >&2
    echo "  apt-get install -y$missing" >&2
    exit 1
  fi
  echo "Installiere:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends $missing
}

rw_build() {
  local generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  if [ -f build/CMakeCache.txt ] && ! grep -q "CMAKE_BUILD_TYPE:STRING=Release" build/CMakeCache.txt; then
    rm -rf build
  fi
  cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build build --parallel "$(nproc)"
}

# The core and rwk tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (GCC, -DRW_SANITIZE=ON) in ./build-asan. The window tests stay out: under the sanitizers they
# would double the run and test Qt more than this program.
RW_SANITIZER_ZIELE="rwk test_core test_systems test_tipping test_filter test_matchday test_print test_state \
test_eingaben test_cli"

rw_sanitizer_tests() {
  local generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S . -B build-asan "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DRW_SANITIZE=ON -DRW_BUILD_BENCH=OFF
  # shellcheck disable=SC2086
  cmake --build build-asan --parallel "$(nproc)" --target $RW_SANITIZER_ZIELE
  (
    cd build-asan
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600 -E '^ui\.|_NOT_BUILT'
  )
}

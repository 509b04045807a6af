# Shared by the scripts beside this file. Everything here writes to standard error.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Whether what a Debian package brings is on this machine, from that package or from elsewhere.
present() {
  case "$1" in
    g++) command -v "${CXX:-c++}" ;;
    ninja-build) command -v ninja ;;
    clang) command -v clang++ ;;
    libclang-rt-dev) compgen -G "$(clang++ -print-runtime-dir)/libclang_rt.asan*" ;;
    libgtest-dev) "${CXX:-c++}" -E -x c++ - <<<'#include <gtest/gtest.h>' ;;
    libgmock-dev) "${CXX:-c++}" -E -x c++ - <<<'#include <gmock/gmock.h>' ;;
    libbenchmark-dev) "${CXX:-c++}" -E -x c++ - <<<'#include <benchmark/benchmark.h>' ;;
    *) command -v "$1" ;;
  esac &>/dev/null
}

# need PACKAGE...: installs those that are missing, or names them and fails.
need() {
  local package missing=() sudo=()
  for package; do present "$package" || missing+=("$package"); done
  ((${#missing[@]})) || return 0

  echo "Installing what is missing: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  if ! { "${sudo[@]}" apt-get update -qq &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
    </dev/null >&2; then
    echo "Could not install them. Please install these Debian packages, or their like: ${missing[*]}" >&2
    exit 1
  fi
}

# build PRESET [TARGET]: brings build/PRESET up to date, in silence if it already is.
build() {
  need g++ cmake ninja-build
  {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build "build/$1" --target "${2:-all}" | sed '/Re-checking globbed directories/d; /no work to do/d'
  } </dev/null >&2
}

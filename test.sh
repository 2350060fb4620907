#!/usr/bin/env bash
# ./test.sh          set up, build, run every test, then again under ASan+UBSan
# ./test.sh fuzz     run each fuzzer for a bounded time (FUZZ_SECONDS, default 60)
# ./test.sh bench    build optimised and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"
mode="${1:-all}"

scripts/setup.sh

jobs="$(nproc)"
configure() {  # configure DIR [cmake args...]
  local dir="$1"; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

run_suite() {  # run_suite DIR
  ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 900
}

case "$mode" in
  all)
    scripts/check-layering.sh

    echo "== build"
    configure build
    cmake --build build -j "$jobs"
    echo "== tests"
    run_suite build

    echo "== build with AddressSanitizer and UndefinedBehaviorSanitizer"
    # Set before the build: the data generators run under the sanitizers too.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    configure build-asan -DCMAKE_BUILD_TYPE=Debug -DVORBLEY_SANITIZE=ON
    cmake --build build-asan -j "$jobs"
    echo "== tests under the sanitizers"
    run_suite build-asan
    echo "== all tests passed"
    ;;
  fuzz)
    seconds="${FUZZ_SECONDS:-60}"
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVORBLEY_FUZZ=ON -DVORBLEY_CONTENT=OFF >/dev/null
    cmake --build build-fuzz -j "$jobs"
    found=0
    for fuzzer in build-fuzz/fuzz/fuzz_*; do
      [[ -x "$fuzzer" ]] || continue
      name="$(basename "$fuzzer")"
      what="${name#fuzz_}"
      work="build-fuzz/corpus/$what"
      mkdir -p "$work"
      if [[ -d "fuzz/corpus/$what" ]]; then cp -n fuzz/corpus/"$what"/* "$work"/ 2>/dev/null || true; fi
      echo "== $name for ${seconds}s"
      "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -artifact_prefix="build-fuzz/$name-" "$work" 2>&1 | tail -n 3
      found=1
    done
    [[ $found == 1 ]] || { echo "no fuzzers built" >&2; exit 1; }
    echo "== fuzzers ran without a finding"
    ;;
  bench)
    configure build
    cmake --build build -j "$jobs"
    for b in build/bench/bench_*; do
      [[ -x "$b" ]] || continue
      echo "== $(basename "$b")"
      "$b" --benchmark_min_time=0.5
    done
    ;;
  *)
    echo "usage: $0 [fuzz|bench]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Builds and runs every test: a debug build, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, what runs beside the frame loop (HTTP, routines, background work,
# the hand-over queue, the house ad network and its provider) under ThreadSanitizer, then a
# plain optimised build (the compiler warns differently at -O3) with the benchmarks, which are
# built but not run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
jobs=$(nproc)

for preset in debug asan-ubsan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

echo "== tsan: HTTP, routines, background work, downloads, promotion, hand-over queue, ads, saves"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target engine_tests yamble_tests quendle_tests
build/tsan/tests/engine_tests \
  --gtest_filter='HttpClient*:Routine*:BackgroundWork*:FrameActions.*:HouseAdNetwork.*:DataFolder*'
build/tsan/tests/yamble_tests --gtest_filter='Downloaders*:Promo*:AdMobProviderTest.*'
build/tsan/tests/quendle_tests --gtest_filter='PromoSystem*'

echo "== plain release, with benchmarks"
cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/plain -j "$jobs"
ctest --test-dir build/plain -j "$jobs" --output-on-failure

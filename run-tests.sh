#!/usr/bin/env bash
# Builds and runs every test: a debug build, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer. Benchmarks are built (release) but not run.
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

echo "== benchmarks build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

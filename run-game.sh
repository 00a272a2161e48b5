#!/usr/bin/env bash
# Builds the game (release) and runs it. Extra arguments go to the game, for example
#   ./run-game.sh --headless --scene Showcase --frames 120 --screenshot out.png
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target dunkora
exec build/release/dunkora "$@"

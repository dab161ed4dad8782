#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/packages.sh game tests
[[ -f build/build.ninja ]] || cmake -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target gridwright
exec build/gridwright "$@"

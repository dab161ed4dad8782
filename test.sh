#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest, such as -R grid.
set -euo pipefail
cd "$(dirname "$0")"

tools/packages.sh game tests
[[ -f build/build.ninja ]] || cmake -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"

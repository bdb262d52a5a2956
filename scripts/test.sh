#!/usr/bin/env bash
# Installs what is missing, builds with ASan+UBSan (clang) and runs every test, including a
# short bounded fuzz pass of each reader of outside bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --preset asan -j "$(nproc)"

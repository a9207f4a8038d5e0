#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source file of
# src/ (the headers are checked through the files that include them); any
# finding fails.
# Usage: bash tests/lint/clang_tidy.sh CLANG_TIDY SOURCE_DIR
set -euo pipefail
tidy=$1
cd "$2"
find src -name '*.cpp' -print0 |
  xargs -0 -P "$(nproc)" -I{} "$tidy" --quiet {} -- -std=c++20 -Isrc/files -Isrc/convert -Isrc/draw -DQUORVEL_VERSION='"tidy"'

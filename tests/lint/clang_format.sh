#!/usr/bin/env bash
# Every C++ file of the project follows .clang-format; names those that do not.
# Usage: bash tests/lint/clang_format.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
format=$1
cd "$2"
find src tests bench \( -name '*.cpp' -o -name '*.hpp' \) -print0 | xargs -0 "$format" --dry-run --Werror

#!/usr/bin/env bash
# The licence, the changelog and the citation file agree with the project
# version, so that a release cannot ship with one of them left behind.
# Usage: check_project_files.sh <source dir> <project version>
set -euo pipefail
source=$1 version=$2
fail=0
check() { grep -qE "$2" "$source/$1" || { echo "$1: no line matching $2"; fail=1; }; }
check LICENSE '^BSD 3-Clause License$'
check LICENSE '^Copyright \(c\) [0-9]{4}, the quorvel developers$'
check CHANGELOG.md '^## \[Unreleased\]$'
check CHANGELOG.md "^## \\[${version//./\\.}\\] - [0-9]{4}-[0-9]{2}-[0-9]{2}\$"
check CITATION.cff '^cff-version: 1\.2\.0$'
check CITATION.cff "^version: \"${version//./\\.}\"\$"
check CITATION.cff '^license: BSD-3-Clause$'
[[ $fail -eq 0 ]] && echo "LICENSE, CHANGELOG.md and CITATION.cff name version $version"
exit $fail

#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed binary
# on the bundled water molecule in a fresh folder: it must end with status
# 0, write nothing to standard error, report no "Error" line and leave l0.bs;
# the installed quorvel-svg must then draw it and quorvel-html write its page.
# Usage: check_install.sh <cmake> <build dir> <source dir>
set -euo pipefail
cmake=$1 build=$2 source=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cmake" --install "$build" --prefix "$tmp/prefix" >/dev/null
for installed in bin/quorvel share/man/man1/quorvel.1.gz share/doc/quorvel/copyright \
  share/doc/quorvel/changelog.gz; do
  [[ -f "$tmp/prefix/$installed" ]] || { echo "not installed: $installed"; exit 1; }
done

mkdir "$tmp/run"
cd "$tmp/run"
status=0
"$tmp/prefix/bin/quorvel" "$source/examples/water/INCOOR" >stdout 2>stderr || status=$?
fail() { echo "$1"; echo "--- stdout"; cat stdout; echo "--- stderr"; cat stderr; exit 1; }
[[ $status -eq 0 ]] || fail "installed quorvel exited with status $status"
[[ ! -s stderr ]] || fail "installed quorvel wrote to standard error"
! grep -q '^Error' stdout || fail "installed quorvel stopped with an error"
[[ -f l0.bs ]] || fail "installed quorvel wrote no l0.bs"

version=$("$tmp/prefix/bin/quorvel" --version)
[[ $version == "quorvel "[0-9]* ]] || fail "unexpected version line: $version"
# quorvel-svg beside it draws the scene just written.
for installed in bin/quorvel-svg share/man/man1/quorvel-svg.1.gz; do
  [[ -f "$tmp/prefix/$installed" ]] || fail "not installed: $installed"
done
"$tmp/prefix/bin/quorvel-svg" 2>svg.stderr || fail "installed quorvel-svg failed: $(cat svg.stderr)"
[[ ! -s svg.stderr && "$(tail -n 1 l0.svg)" == "</svg>" ]] || fail "installed quorvel-svg wrote no clean l0.svg"
# quorvel-html beside them writes a page of the scene, with three.js inside it.
for installed in bin/quorvel-html share/man/man1/quorvel-html.1.gz; do
  [[ -f "$tmp/prefix/$installed" ]] || fail "not installed: $installed"
done
"$tmp/prefix/bin/quorvel-html" 2>html.stderr || fail "installed quorvel-html failed: $(cat html.stderr)"
[[ ! -s html.stderr && "$(tail -n 1 l0.html)" == "</html>" ]] || fail "installed quorvel-html wrote no clean l0.html"
grep -q 'WebGLRenderer' l0.html || fail "the installed quorvel-html's page lacks the WebGL library"
grep -q 'Files: third_party/three/' "$tmp/prefix/share/doc/quorvel/copyright" ||
  fail "the copyright file does not name three.js"
echo "installed quorvel converts examples/water ($version)"

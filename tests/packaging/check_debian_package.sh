#!/usr/bin/env bash
# Builds the Debian package from a build folder into a temporary folder and
# runs lintian on it: any error or warning fails the test. Also checks that
# the package carries the files Debian asks for.
# Exit 77 (skipped) when lintian is not installed.
# Usage: check_debian_package.sh <build dir>
set -euo pipefail
build=$1
if ! command -v lintian >/dev/null; then
  echo "skipped: lintian is not installed, so the Debian package is not checked"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; exit 1; }
debs=("$tmp"/*.deb)
[[ -f ${debs[0]} ]] || { echo "cpack made no .deb"; cat "$tmp/cpack.log"; exit 1; }
deb=${debs[0]}

contents=$(dpkg-deb --contents "$deb")
for needed in ./usr/bin/quorvel ./usr/share/man/man1/quorvel.1.gz ./usr/bin/quorvel-html \
  ./usr/share/man/man1/quorvel-html.1.gz \
  ./usr/share/doc/quorvel/copyright ./usr/share/doc/quorvel/changelog.gz; do
  grep -q " $needed\$" <<<"$contents" || { echo "the package lacks $needed"; echo "$contents"; exit 1; }
done

# The maintainer is a setting of the build (QUORVEL_PACKAGE_CONTACT); a build
# that names none has a contact without an address in the control file and
# the changelog's trailer line, which is the builder's to set, not a fault of
# the package.
suppress=()
if ! dpkg-deb --field "$deb" Maintainer | grep -q '<.*@.*>'; then
  echo "the package names no maintainer address (QUORVEL_PACKAGE_CONTACT); its tags are not counted"
  suppress=(--suppress-tags malformed-contact,syntax-error-in-debian-changelog)
fi
# lintian warns when it runs as root; that line is not about the package.
if ! lintian --fail-on error,warning --info "${suppress[@]}" "$deb" 2> >(grep -v 'root privileges' >&2); then
  echo "lintian finds faults in $(basename "$deb")"
  exit 1
fi
echo "lintian accepts $(basename "$deb")"

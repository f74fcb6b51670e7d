#!/usr/bin/env bash
# Installs the build into an empty prefix and checks what a desktop finds
# there: a valid metainfo and desktop entry, the entry's program and a large
# icon under its icon name, and a program that looks for no libraries of ours.
#   install_test.sh BUILD_DIR APP_ID
set -euo pipefail

readonly build=$1 id=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

readonly metainfo=$prefix/share/metainfo/$id.metainfo.xml
readonly entry=$prefix/share/applications/$id.desktop
appstreamcli validate --no-net "$metainfo" || fail "$metainfo does not validate"
desktop-file-validate "$entry" || fail "$entry does not validate"

program=$(sed -n 's/^Exec=//p' "$entry")
[[ -x $prefix/bin/$program ]] || fail "the desktop entry starts \"$program\", not installed in bin/"

icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 128 256; do
    file=$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
    [[ -f $file ]] || fail "no $size px icon \"$icon\" in the hicolor theme"
    got=$(/usr/bin/identify -format '%wx%h' "$file")
    [[ $got == "${size}x$size" ]] || fail "$file is $got px"
done

if readelf -d "$prefix/bin/$program" | grep -E '\((RPATH|RUNPATH)\)'; then
    fail "the installed program has a library search path"
fi
echo PASS

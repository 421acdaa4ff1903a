#!/usr/bin/env bash
# Builds the Debian package of a build into a temporary folder and has Debian's own checker,
# lintian, look at it: any error or warning fails. Skipped (77) where lintian is not installed.
set -euo pipefail
build=$1
command -v lintian > /dev/null || { echo "lintian is not installed"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" > "$out/cpack.log" || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
# The menu entry runs the window's program where the package puts it.
contents=$(dpkg-deb -c "$deb")
grep -q ' \./usr/libexec/vantrel/vantrel-gui$' <<< "$contents" || { echo "no /usr/libexec/vantrel/vantrel-gui in the package"; exit 1; }
entry=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.vantrel.Vantrel.desktop)
grep -qx 'Exec=/usr/libexec/vantrel/vantrel-gui --library %f' <<< "$entry" \
    || { echo "the packaged menu entry does not run /usr/libexec/vantrel/vantrel-gui: $(grep Exec <<< "$entry")"; exit 1; }
# Tags at the levels error and warning fail; their text is shown.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian: $(basename "$deb") ok"

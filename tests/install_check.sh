#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the layout a desktop expects.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null

id=org.vantrel.Vantrel
for file in bin/vantrel share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
            share/metainfo/$id.metainfo.xml share/man/man1/vantrel.1; do
    [[ -f "$prefix/$file" ]] || { echo "missing: $file"; exit 1; }
done
[[ -x "$prefix/bin/vantrel" ]] || { echo "bin/vantrel is not executable"; exit 1; }

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q '^Exec=vantrel$' "$prefix/share/applications/$id.desktop"
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop"
echo "install layout ok"

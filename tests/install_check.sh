#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the layout a desktop expects.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null

id=org.vantrel.Vantrel
for file in bin/vantrel share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
            share/metainfo/$id.metainfo.xml share/man/man1/vantrel.1.gz share/mime/packages/$id.xml \
            share/doc/vantrel/copyright share/doc/vantrel/LICENSE share/doc/vantrel/README.md share/doc/vantrel/changelog.gz; do
    [[ -f "$prefix/$file" ]] || { echo "missing: $file"; exit 1; }
done
[[ -x "$prefix/bin/vantrel" ]] || { echo "bin/vantrel is not executable"; exit 1; }
[[ -x "$prefix/libexec/vantrel/vantrel-gui" ]] || { echo "libexec/vantrel/vantrel-gui is missing"; exit 1; }

# The installed command line finds the program it hands the GUI work to: a picture's import.
python3 - "$prefix/swatch.png" <<'PNG'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
row = b'\x00' + bytes([0x1e, 0x3a, 0x5f])
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 1, 1, 8, 2, 0, 0, 0)) \
    + chunk(b'IDAT', zlib.compress(row)) + chunk(b'IEND', b'')
open(sys.argv[1], 'wb').write(png)
PNG
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/vantrel" --import "$prefix/swatch.png" | grep -q '^1e3a5f' \
    || { echo "the installed vantrel does not import a picture"; exit 1; }

# The window's program, which the menu entry runs, hands what is not a window back to vantrel.
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/libexec/vantrel/vantrel-gui" --version | grep -q '^vantrel [0-9]' \
    || { echo "the installed vantrel-gui does not hand --version to vantrel"; exit 1; }

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -qx "Exec=$prefix/libexec/vantrel/vantrel-gui --library %f" "$prefix/share/applications/$id.desktop"
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop"
grep -q '^MimeType=text/x-vantrel-color-list;$' "$prefix/share/applications/$id.desktop"
grep -q '<project_license>MIT</project_license>' "$prefix/share/metainfo/$id.metainfo.xml"
! grep -q 'vantrel.org' "$prefix/share/metainfo/$id.metainfo.xml"

# Each language the program speaks: its messages beside the data, the menu entry's texts and the
# software centre's, and the installed command line speaking it.
for language in de fr es pt_BR ja; do
    [[ -f "$prefix/share/vantrel/translations/vantrel_$language.qm" ]] || { echo "missing: vantrel_$language.qm"; exit 1; }
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$prefix/share/applications/$id.desktop" || { echo "no $key[$language]"; exit 1; }
    done
    [[ $(grep -c "xml:lang=\"$language\"" "$prefix/share/metainfo/$id.metainfo.xml") -eq 6 ]] \
        || { echo "the metainfo's summary and description are not all in $language"; exit 1; }
done
[[ -f "$prefix/share/vantrel/translations/vantrel_en.qm" ]] || { echo "missing: vantrel_en.qm"; exit 1; }
"$prefix/bin/vantrel" --lang de --help | grep -q 'Diese Hilfe anzeigen' || { echo "the installed vantrel speaks no German"; exit 1; }

# The samples, and the list type a file manager knows them by.
for list in "$(dirname "$0")"/../palettes/*.vtrl; do
    cmp -s "$list" "$prefix/share/vantrel/palettes/$(basename "$list")" || { echo "sample missing: $(basename "$list")"; exit 1; }
done
mkdir -p "$prefix/mime-check/packages"
cp "$prefix/share/mime/packages/$id.xml" "$prefix/mime-check/packages/"
update-mime-database "$prefix/mime-check" > /dev/null
grep -q 'text/x-vantrel-color-list' "$prefix/mime-check/globs2"
grep -q 'text/x-vantrel-color-list text/plain' "$prefix/mime-check/subclasses"
echo "install layout ok"

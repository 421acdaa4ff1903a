#!/usr/bin/env bash
# vantrel --pick in a real X server (Xvfb): the root window shows a gradient whose every device
# pixel has its own color (red its column, green its row, blue 77), and XTest moves the pointer
# and presses keys: the code printed is the pixel under the pointer at scales 1, 1.25, 1.5 and 2;
# arrows move a device pixel, Shift+arrows ten; a drag gives the average in linear light; Escape
# prints nothing and exits 1. Skipped (77) where Xvfb, xdotool or ImageMagick's display is missing.
# Usage: tests/pick_check.sh path/to/build
set -euo pipefail
build=$1
top=$(cd "$(dirname "$0")/.." && pwd)
for command in Xvfb xdotool xprop display python3; do
    command -v "$command" > /dev/null || { echo "pick check: $command is missing (tools/install-deps installs it)"; exit 77; }
done
work=$(mktemp -d)
source "$top/tools/lib/private-x.sh"
cleanup() {
    stop_private_x
    wait 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "pick check FAILED: $*" >&2; [[ -s "$work/err" ]] && sed 's/^/  vantrel: /' "$work/err" >&2; exit 1; }

start_private_x 640x480x24 || fail "Xvfb did not start"
python3 - "$work/gradient.ppm" <<'PY'
import sys
w, h = 640, 480
with open(sys.argv[1], 'wb') as f:
    f.write(b'P6 %d %d 255\n' % (w, h))
    f.write(bytes(v for y in range(h) for x in range(w) for v in (x % 256, y % 256, 77)))
PY
# A client for the server's life (the last one leaving would reset it, and the root's picture),
# then the picture on the root window.
xprop -root -spy > /dev/null 2>&1 &
display -window root "$work/gradient.ppm" || true # it sets the picture, then says 1
sleep 0.3
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work"
# Under the sanitizers (make test-asan), what the X11 platform's own libraries do is not ours to
# check: xkbcommon reads a name that is not NUL-terminated with strndup, and their caches live to
# the end.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0:detect_leaks=0"

expect() { printf '%02x%02x4d' $(($1 % 256)) $(($2 % 256)); }
# Runs the picker, waits for its overlay, then does the steps given; prints what it printed.
pick() {
    local scale=$1; shift
    QT_SCALE_FACTOR=$scale "$build/app/vantrel" --pick --format hex > "$work/out" 2> "$work/err" &
    local picker=$!
    eventually xdotool search --onlyvisible --name '^$' > /dev/null || true
    sleep 1
    "$@"
    local status=0
    wait "$picker" || status=$?
    echo "$status $(cat "$work/out")"
}
click_at() { xdotool mousemove "$1" "$2" click 1; }
keys() { xdotool mousemove "$1" "$2"; sleep 0.3; shift 2; xdotool key "$@"; }
drag() { xdotool mousemove "$1" "$2" mousedown 1 mousemove "$3" "$4" mouseup 1; }

for scale in 1 1.25 1.5 2; do
    for point in "301 203" "17 450" "639 0"; do
        set -- $point
        got=$(pick "$scale" click_at "$1" "$2")
        [[ "$got" == "0 $(expect "$1" "$2")" ]] || fail "scale $scale, a click at $1, $2 gave \"$got\""
    done
done
got=$(pick 1.5 keys 100 100 Right Right Right shift+Down Return)
[[ "$got" == "0 $(expect 103 110)" ]] || fail "arrows from 100, 100 gave \"$got\""
got=$(pick 1 keys 100 100 Escape)
[[ "$got" == "1 " ]] || fail "Escape gave \"$got\""
# Device pixels 10 to 12 of row 40: reds 10, 11 and 12 averaged in linear light.
average=$(python3 -c '
dec = lambda c: c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
enc = lambda l: 12.92 * l if l <= 0.0031308 else 1.055 * l ** (1 / 2.4) - 0.055
print("%02x%02x%02x" % tuple(round(enc(sum(dec(v / 255) for v in values) / 3) * 255) for values in ((10, 11, 12), (40, 40, 40), (77, 77, 77))))')
got=$(pick 1 drag 10 40 12 40)
[[ "$got" == "0 $average" ]] || fail "a drag over 10..12, 40 gave \"$got\", not $average"
echo "pick check: clicks at four scales, keys, Escape and a drag as expected"

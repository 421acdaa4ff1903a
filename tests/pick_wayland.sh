#!/usr/bin/env bash
# vantrel --pick in a real Wayland session: sway without a screen of its own (headless, pixman),
# its background a gradient whose every pixel has its own color (red its column, green its row,
# blue 77), on a private session bus with PipeWire and the desktop portal.
#  1. The wlroots portal: PickColor fails there (it needs slurp to choose a point), so the
#     portal's Screenshot (grim) is taken and the program's overlay shown over it; wtype, a virtual
#     keyboard, moves the loupe from the screen's middle with the arrows and picks with Enter.
#     The picture the portal wrote in /tmp is removed.
#  2. A portal of the test's own (fake_portal) answers PickColor with three doubles, which come
#     back as the code; answered as cancelled, nothing is printed and the exit status is 1.
# sway refuses to run as root: as root, the session runs as the unprivileged user 65534. Skipped
# (77) where a package is missing (tools/install-deps installs them).
# Usage: tests/pick_wayland.sh path/to/build
set -euo pipefail
if [[ "${1:-}" == --session ]]; then
    # ---- inside the session: $2 the build, $3 the work folder, $4 the case
    build=$2 work=$3 case=$4
    cd "$work"
    mkdir -p "$HOME/.config/sway"
    printf 'output HEADLESS-1 resolution 640x480 position 0 0\noutput * bg %s center\ndefault_border none\n' "$work/gradient.png" \
        > "$HOME/.config/sway/config"
    sway -c "$HOME/.config/sway/config" > "$work/sway-$case.log" 2>&1 &
    for _ in $(seq 100); do compgen -G "$XDG_RUNTIME_DIR/wayland-?" > /dev/null && break; sleep 0.1; done
    WAYLAND_DISPLAY=$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-?" | head -n 1)")
    export WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
    dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP > /dev/null 2>&1 || true
    sleep 0.5
    if [[ "$case" == portal ]]; then
        pipewire > "$work/pipewire.log" 2>&1 &
        sleep 0.5
        /usr/libexec/xdg-desktop-portal-wlr > "$work/wlr.log" 2>&1 &
        /usr/libexec/xdg-desktop-portal > "$work/xdp.log" 2>&1 &
        sleep 1
        rm -f /tmp/out.png
        "$build/app/vantrel" --pick --format hex > "$work/out" 2> "$work/err" &
        picker=$!
        sleep 3
        # The first key only brings the virtual keyboard's keymap.
        wtype -k Shift_L -k Right -k Right -k Down -k Return
        status=0; wait "$picker" || status=$?
        echo "$status $(cat "$work/out") $([[ -e /tmp/out.png ]] && echo kept || echo removed)"
    else
        "$build/tests/fake_portal" "${@:4}" > "$work/fake.log" 2>&1 &
        for _ in $(seq 50); do grep -q ready "$work/fake.log" 2> /dev/null && break; sleep 0.1; done
        status=0; "$build/app/vantrel" --pick --format hex > "$work/out" 2> "$work/err" || status=$?
        echo "$status $(cat "$work/out")"
    fi
    exit 0
fi

build=$(realpath "$1")
this=$(realpath "$0")
for command in sway grim wtype pipewire dbus-run-session dbus-update-activation-environment setpriv python3 \
               /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-wlr; do
    command -v "$command" > /dev/null || { echo "pick wayland: $command is missing (tools/install-deps installs it)"; exit 77; }
done
[[ -x "$build/tests/fake_portal" ]] || { echo "pick wayland: no fake_portal in $build/tests"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
python3 - "$work/gradient.png" <<'PY'
import struct, sys, zlib
w, h = 640, 480
raw = b''.join(b'\0' + bytes(v for x in range(w) for v in (x % 256, y % 256, 77)) for y in range(h))
chunk = lambda t, d: struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
open(sys.argv[1], 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                              + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))
PY
fail() {
    echo "pick wayland FAILED: $*" >&2
    for log in "$work"/err "$work"/sway-*.log "$work"/wlr.log; do [[ -s "$log" ]] && sed "s|^|  $(basename "$log"): |" "$log" | tail -5 >&2; done
    exit 1
}
# One session: its own runtime folder, bus and compositor.
session() {
    local runtime="$work/runtime-$1"
    mkdir -p "$runtime"
    local user=()
    if [[ $(id -u) -eq 0 ]]; then
        chown -R 65534:65534 "$work"
        user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    chmod 700 "$runtime"
    # Under the sanitizers (make test-asan), the caches of the platform's own libraries live to the
    # end, which is not ours to check.
    timeout 60 "${user[@]}" env -i HOME="$runtime" XDG_RUNTIME_DIR="$runtime" PATH=/usr/bin:/bin XDG_CURRENT_DESKTOP=sway \
        ASAN_OPTIONS="strict_string_checks=0:detect_leaks=0" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        dbus-run-session -- "$this" --session "$build" "$work" "$@" 2> /dev/null | tail -n 1
}

# From the middle of 640 × 480 (319, 239), two to the right and one down.
got=$(session portal)
[[ "$got" == "0 41f04d removed" ]] || fail "the portal's screenshot gave \"$got\", not \"0 41f04d removed\""
got=$(session color 0.1 0.5 0.9)
[[ "$got" == "0 1a80e6" ]] || fail "PickColor's 0.1 0.5 0.9 gave \"$got\""
got=$(session cancel)
[[ "$got" == "1 " ]] || fail "a cancelled PickColor gave \"$got\""
echo "pick wayland: the portal's screenshot under the overlay, and PickColor's color and cancel, as expected"

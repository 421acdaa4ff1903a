# Sourced by the tools that drive the program in a real window: a private X server (Xvfb) of its
# own, and the small steps that reach windows in it. The caller sets "work" to a temporary folder
# and calls stop_private_x when it ends.

xvfb=

# Starts Xvfb at a screen size (WIDTHxHEIGHTxDEPTH) on a free display and exports DISPLAY.
# Xvfb picks the display and writes its number to file descriptor 3.
start_private_x() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
    xvfb=$!
    eventually test -s "$work/display" || return 1
    export DISPLAY=:$(head -n 1 "$work/display")
}

stop_private_x() {
    [[ -n "$xvfb" ]] && kill "$xvfb" 2> /dev/null || true
    xvfb=
}

# Runs a check until it holds, for at most 10 seconds: the program answers events in its own time.
eventually() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The id of the shown window whose title is exactly $1.
shown_window() {
    xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1
}
shown() { [[ -n "$(shown_window "$1")" ]]; }
gone() { ! shown "$1"; }

# Clicks at a point given in twips inside a window (15 twips a pixel).
click() { xdotool mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click 1; }

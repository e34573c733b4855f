# Sourced by the scripts that show windows on a virtual X display: the
# screenshots, the start-up benchmark and the test of the Windows packages.
#
#   source tools/virtual_display.sh
#   start_virtual_display FIRST WIDTHxHEIGHTxDEPTH
#
# Starts Xvfb with one screen of that size on the first free display number
# from FIRST on, and returns once it takes connections. Sets `display` (the
# number) and `xvfb` (its process id); the caller stops it when done.
start_virtual_display() {
    display=$1
    while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 "$2" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    local _
    for _ in $(seq 50); do
        [[ -e /tmp/.X11-unix/X$display ]] && return 0
        sleep 0.1
    done
    echo "Xvfb did not start on :$display" >&2
    return 1
}

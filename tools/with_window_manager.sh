#!/usr/bin/env bash
# Runs a program on a virtual X screen under a window manager (openbox), on the xcb platform:
#   tools/with_window_manager.sh PROGRAM [ARGS...]
# Exits 77 (a skipped test for ctest) when the virtual screen or the window manager is missing.
set -u
command -v xvfb-run > /dev/null && command -v openbox > /dev/null || {
    echo "skipped: xvfb-run and openbox are needed"
    exit 77
}
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    openbox > /dev/null 2>&1 &
    wm=$!
    # The window manager owns the screen once it has set its check window on the root.
    if command -v xprop > /dev/null; then
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id" && break
            sleep 0.05
        done
    else
        sleep 1
    fi
    QT_QPA_PLATFORM=xcb "$@"
    status=$?
    kill $wm 2> /dev/null
    exit $status
' run "$@"

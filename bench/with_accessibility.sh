#!/usr/bin/env bash
# Runs a command as a screen-reader user runs the program: on an X server (Xvfb) with a session
# bus, the AT-SPI bus and registry, Qt's accessibility bridge switched on, and a stand-in screen
# reader that listens to every object, window and focus event and reads the name, role and
# child count of each source.
#
#   bash bench/with_accessibility.sh build/default/bench/ll_app_window
#
# Needs the Debian packages xvfb, dbus, at-spi2-core and python3-pyatspi (not installed by
# scripts/install-deps.sh: only this measurement uses them).
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
for p in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
    command -v "$p" >/dev/null || { echo "$p is missing (xvfb dbus at-spi2-core)" >&2; exit 2; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "python3-pyatspi is missing" >&2; exit 2; }

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display

reader=$(mktemp)
trap 'kill $xvfb 2>/dev/null || true; rm -f "$reader"' EXIT
cat >"$reader" <<'PY'
import pyatspi, sys
count = [0]
def on_event(e):
    count[0] += 1
    try:
        s = e.source
        if s is not None:
            s.name; s.getRoleName(); s.childCount
    except Exception:
        pass
for kind in ("object:", "window:", "focus:"):
    pyatspi.Registry.registerEventListener(on_event, kind)
import signal
def stop(*_):
    print("accessibility events read:", count[0], file=sys.stderr, flush=True)
    pyatspi.Registry.stop()
signal.signal(signal.SIGTERM, stop)
pyatspi.Registry.start()
PY

dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    sleep 1
    /usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
    sleep 1
    /usr/bin/python3 "$0" &
    listener=$!
    sleep 1
    export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    rc=0
    "$@" || rc=$?
    kill -TERM $listener 2>/dev/null; wait $listener 2>/dev/null
    exit $rc' "$reader" "$@"

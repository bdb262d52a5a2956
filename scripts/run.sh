#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the program. Without a
# display it runs under xvfb-run (invisible); set QT_QPA_PLATFORM=offscreen for a smoke run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
app=build/default/src/app/linksledger
if [ ! -x "$app" ]; then
    # The desktop program is not built yet: show what the command-line tool offers.
    exec build/default/src/cli/linksledger-cli --help
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: starting under xvfb-run. Run it on a desktop to see the window." >&2
    exec xvfb-run -a "$app" "$@"
fi
exec "$app" "$@"

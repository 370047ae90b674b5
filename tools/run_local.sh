#!/usr/bin/env bash
# Starts the client from a build folder: tools/run_local.sh <builddir>
# Without a display the client runs in a virtual X server (xvfb-run).
set -euo pipefail
build="$(cd "${1:?usage: tools/run_local.sh <builddir>}" && pwd)"
client=("$build/app/luodui")
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  client=(xvfb-run -a -s "-screen 0 1280x1024x24" "${client[@]}")
fi
exec "${client[@]}"

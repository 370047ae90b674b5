#!/bin/sh
# Runs a test beside openbox, in the X server of $DISPLAY, once openbox handles events. openbox
# claims the screen early in its start; a window mapped before its event loop runs can wait there
# unmanaged until a later event wakes it. So a desktop switch is asked for until openbox makes it.
openbox >/dev/null 2>&1 &
switch_to() {
  for _ in $(seq 100); do
    xdotool set_desktop "$1" 2>/dev/null
    sleep 0.1
    [ "$(xdotool get_desktop 2>/dev/null)" = "$1" ] && return 0
  done
  echo "openbox did not answer" >&2
  exit 1
}
switch_to 1
switch_to 0
exec "$@"

#!/usr/bin/env bash
# Installs into a temporary prefix, checks the program folder's layout, then lets the installed
# stand-in hall start the installed client, with the installed hall folder, against the installed
# test server: it must log in and load the props plug-in from its own folder.
#   install_test.sh <builddir> <workdir>
set -euo pipefail
. "$(dirname "$0")/../../tools/server_port.sh"
build="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
prefix="$work/prefix"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -z "${LUODUI_HALL_DIR:-}" ] || rm -rf "$LUODUI_HALL_DIR"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; for f in "$work"/*.out; do echo "== $f"; cat "$f"; done >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.out"

program="$prefix/luodui"
for f in luodui libluodui_sound.so plugin/tools/libpropdll.so chat.ini rule.ini ../common/music/majiang.wav \
    ../common/pk/sys010.wav ../tools/luodui_server ../tools/luodui_hall ../hall/site1/iteminfo.xml; do
  [ -f "$program/$f" ] || fail "$f is not installed"
done
[ -x "$program/luodui" ] || fail "the client is not executable"
if [ -f "$build/app/libluodui_web.so" ]; then
  [ -f "$program/libluodui_web.so" ] || fail "the web engine's module is not installed"
fi
# Every voice and effect the build made is installed.
made=$(cd "$build/common" && find . -type f | sort)
installed=$(cd "$prefix/common" && find . -type f | sort)
[ "$made" = "$installed" ] || fail "common/ differs from the build's"

# Logged in and seated, nothing dealt.
printf 'login accept\nseat\n' >"$work/idle.txt"
"$prefix/tools/luodui_server" --port 0 --script "$work/idle.txt" >"$work/server.out" 2>&1 &
pids+=($!)
port="$(server_port "$work/server.out")"
[ -n "$port" ] || fail "the test server did not start"

# A runtime folder of its own (short, private): the hall link's socket and the client's
# one-instance lock, which another test's client may hold in the shared one. The client's own
# files go to the work folder.
LUODUI_HALL_DIR="$(mktemp -d)"
export LUODUI_HALL_DIR XDG_RUNTIME_DIR="$LUODUI_HALL_DIR"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
"$prefix/tools/luodui_hall" --port "$port" --account player1 --key install --folder "$prefix/hall" \
  --plugin 1 --client "$program/luodui" >"$work/hall.out" 2>&1 &
hall=$!
pids+=("$hall")
client=""
# Logged in: two 771s, as two lines or as one and its repeat's count ("recv 771 ×2").
for _ in $(seq 300); do
  client="$(pgrep -P "$hall" -x luodui | head -1 || true)"
  if [ -n "$client" ] && grep -q "$program/plugin/tools/libpropdll.so" "/proc/$client/maps" 2>/dev/null &&
      [ "$(grep -c 'recv 771' "$work/hall.out" || true)" -ge 2 ]; then
    break
  fi
  sleep 0.1
done
[ -n "$client" ] || fail "the hall did not start the installed client"
pids+=("$client")
[ "$(readlink "/proc/$client/exe")" = "$program/luodui" ] || fail "another client started"
[ "$(grep -c 'recv 771' "$work/hall.out" || true)" -ge 2 ] || fail "the client did not log in"
grep -q "$program/plugin/tools/libpropdll.so" "/proc/$client/maps" ||
  fail "the client did not load its plug-in"
echo "installed client logged in from $program"

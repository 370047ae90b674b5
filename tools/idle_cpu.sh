#!/usr/bin/env bash
# The CPU time of a client logged in and idle at the table: starts the test server and the
# stand-in hall (which starts the client), waits for the table, then reads the client's run time
# from /proc over a number of seconds. Offscreen, no display needed. A script for the test server
# may stand for its lobby (default: the login accepted, four players seated).
#   tools/idle_cpu.sh <builddir> [seconds] [script]
set -euo pipefail
. "$(dirname "$0")/server_port.sh"
build="$(cd "${1:?usage: tools/idle_cpu.sh <builddir> [seconds] [script]}" && pwd)"
seconds="${2:-60}"
script="${3:-}"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen LUODUI_HALL_DIR="$work/hall"

# Seated and idle: the default scenario would deal and play.
if [ -n "$script" ]; then
  cp "$script" "$work/idle.txt"
else
  printf 'login accept\nseat\n' >"$work/idle.txt"
fi
"$build/tools/server/luodui_server" --port 0 --script "$work/idle.txt" >"$work/server.out" 2>&1 &
pids+=($!)
port="$(server_port "$work/server.out")"
[ -n "$port" ] || { echo "the test server did not start" >&2; exit 1; }
"$build/tools/hall/luodui_hall" --port "$port" --account player1 --key idle --folder "$build/hall" \
  --client "$build/app/luodui" >"$work/hall.out" 2>&1 &
hall=$!
pids+=("$hall")
for _ in $(seq 100); do
  [ "$(grep -c 'recv 771' "$work/hall.out" || true)" -ge 2 ] && break  # logged in
  sleep 0.1
done
sleep 2  # seated
client="$(pgrep -P "$hall" -f app/luodui | head -1)"
[ -n "$client" ] || { echo "the client did not start" >&2; exit 1; }
pids+=("$client")
# Nanoseconds on the CPU, summed over the client's threads.
ran() { cat /proc/"$client"/task/*/schedstat | awk '{s += $1} END {printf "%d", s}'; }
start_ns="$(ran)"; start="$(date +%s%N)"
sleep "$seconds"
end_ns="$(ran)"; end="$(date +%s%N)"
awk -v c=$((end_ns - start_ns)) -v w=$((end - start)) \
  'BEGIN {printf "idle client: %.3f %% of a core (%.0f ms on the CPU in %.1f s)\n", 100 * c / w, c / 1e6, w / 1e9}'

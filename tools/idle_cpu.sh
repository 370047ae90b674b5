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
  # Logged in: two 771s, as two lines or as one and its repeat's count ("recv 771 ×2").
  [ "$(grep -c 'recv 771' "$work/hall.out" || true)" -ge 2 ] && break
  sleep 0.1
done
sleep 2  # seated
client="$(pgrep -P "$hall" -f app/luodui | head -1)"
[ -n "$client" ] || { echo "the client did not start" >&2; exit 1; }
pids+=("$client")
# Nanoseconds on the CPU of each of the client's threads, as "<thread> <ns>" lines. A thread that
# ends between the two samples is left out, so that it takes nothing off the sum.
ran() {
  for task in /proc/"$client"/task/*; do
    ns="$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null)" && echo "${task##*/} $ns"
  done
}
# The main thread's wakes: each sleep it leaves is one voluntary context switch.
wakes() { awk '/^voluntary_ctxt_switches/ {print $2}' /proc/"$client"/task/"$client"/status; }
ran >"$work/start.txt"; start_wakes="$(wakes)"; start="$(date +%s%N)"
sleep "$seconds"
ran >"$work/end.txt"; end_wakes="$(wakes)"; end="$(date +%s%N)"
awk -v w=$((end - start)) -v k=$((end_wakes - start_wakes)) \
  'NR == FNR {before[$1] = $2; next} {c += $2 - before[$1]}
  END {printf "idle client: %.3f %% of a core (%.0f ms on the CPU in %.1f s), main thread woke %.1f times a second\n", 100 * c / w, c / 1e6, w / 1e9, k / (w / 1e9)}' \
  "$work/start.txt" "$work/end.txt"

# Sourced by the scripts that start the test server: server_port FILE prints the port the server
# names on the first line of its output FILE, waiting up to 10 s for it; nothing when it never
# comes.
server_port() {
  local port=""
  for _ in $(seq 100); do
    port="$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$1")"
    [ -n "$port" ] && break
    sleep 0.1
  done
  echo "$port"
}

# Sourced by the scripts that run the program against a data service of
# their own.

# start_feedserver BIN_DIR LOG [OPTIONS...]
# Starts BIN_DIR/pelu-feedserver on a free loopback port with OPTIONS, its
# output in LOG, and waits up to 5 s for its "listening on" line. Sets
# $server (its process id) and $port; fails with the log when it does not
# listen.
start_feedserver() {
  local bin_dir=$1 log=$2
  shift 2
  "$bin_dir/pelu-feedserver" --port 0 --quiet "$@" >"$log" 2>&1 &
  server=$!
  port=""
  for _ in $(seq 1 50); do
    port=$(sed -n 's/^listening on 127.0.0.1:\([0-9]*\)$/\1/p' "$log" 2>/dev/null || true)
    [ -n "$port" ] && return 0
    sleep 0.1
  done
  echo "the data service did not start" >&2
  cat "$log" >&2
  return 1
}

# free_port: prints a loopback port that nothing listens at (the system's
# choice, freed again) for a service a script starts there.
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

#!/usr/bin/env bash
# Counts the conditions requests the real program makes in the first seconds
# of a start, against the demo data service on a free port: 5 starts, each of
# 6.5 s (the first connected tick's refresh and two more ticks of the
# three-second timer). A polite start asks once.
#
#   bench/start_requests.sh [BIN_DIR]      (default build/bin)
set -euo pipefail
root=$(dirname "$(realpath "$0")")/..
bin_dir=$(realpath "${1:-build/bin}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$bin_dir"
fi
work=$(mktemp -d)
trap 'kill $service 2>/dev/null || true; [ -n "${PELU_KEEP_LOG:-}" ] && cp "$work/requests.log" "$PELU_KEEP_LOG"; rm -rf "$work"' EXIT
"$bin_dir/pelu-feedserver" --source demo --port 0 2>"$work/requests.log" >"$work/service.out" &
service=$!
until grep -q listening "$work/service.out" 2>/dev/null; do sleep 0.05; done
port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/service.out" | head -1)

counts=()
for run in 1 2 3 4 5; do
  home=$work/home$run
  export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config
  mkdir -p "$XDG_DATA_HOME/pelu/data"
  # A home location and the service's address, so the start is not a first run.
  "$root/scripts/demo-settings" "$XDG_DATA_HOME/pelu/data/setup.bin" 10001 "http://127.0.0.1:$port"
  before=$(grep -c '/auto/korvale/.*METAR=1' "$work/requests.log" || true)
  "$bin_dir/pelu" >/dev/null 2>&1 &
  pid=$!
  sleep 6.5
  kill "$pid"; wait "$pid" 2>/dev/null || true
  after=$(grep -c '/auto/korvale/.*METAR=1' "$work/requests.log" || true)
  counts+=("$((after - before))")
done
echo "conditions requests in the first 6.5 s of 5 starts: ${counts[*]}"

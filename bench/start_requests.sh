#!/usr/bin/env bash
# Counts the requests the real program makes in the first 15 s of a start,
# against the demo data service on a free port: 5 starts, each with a fresh
# home (a home location and the service's address, so not a first run). A
# polite start asks for each address once: the conditions feed, the
# advisories, the brand file, the version file, each header page and each of
# its pictures. Prints, per start, the requests, the addresses and the most
# requests of one address, then every address asked more than once.
#
#   bench/start_requests.sh [BIN_DIR] [SECONDS]     (default build/bin, 15)
set -euo pipefail
root=$(dirname "$(realpath "$0")")/..
bin_dir=$(realpath "${1:-build/bin}")
seconds=${2:-15}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$bin_dir" "$seconds"
fi
work=$(mktemp -d)
trap 'kill $service 2>/dev/null || true; [ -n "${PELU_KEEP_LOG:-}" ] && cp "$work/requests.log" "$PELU_KEEP_LOG"; rm -rf "$work"' EXIT
"$bin_dir/pelu-feedserver" --source demo --port 0 2>"$work/requests.log" >"$work/service.out" &
service=$!
until grep -q listening "$work/service.out" 2>/dev/null; do sleep 0.05; done
port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/service.out" | head -1)

# The request line of each logged answer: "DATE TIME GET /target -> ..."
targets() { awk '$3 == "GET" {print $4}' "$work/requests.log"; }

worst=0
for run in 1 2 3 4 5; do
  home=$work/home$run
  export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config
  mkdir -p "$XDG_DATA_HOME/pelu/data"
  "$root/scripts/demo-settings" "$XDG_DATA_HOME/pelu/data/setup.bin" 10001 "http://127.0.0.1:$port"
  before=$(targets | wc -l)
  "$bin_dir/pelu" >/dev/null 2>&1 &
  pid=$!
  sleep "$seconds"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  targets | tail -n +"$((before + 1))" >"$work/run$run"
  most=$(sort "$work/run$run" | uniq -c | sort -rn | awk 'NR == 1 {print $1 + 0}')
  most=${most:-0}
  [ "$most" -gt "$worst" ] && worst=$most
  printf 'start %d: %d requests, %d addresses, at most %d of one address, %d conditions [load %s]\n' \
    "$run" "$(wc -l <"$work/run$run")" "$(sort -u "$work/run$run" | wc -l)" "$most" \
    "$(grep -c '/auto/korvale/.*METAR=1' "$work/run$run" || true)" "$(cut -d' ' -f1 /proc/loadavg)"
done
echo "most requests of one address in the first $seconds s of a start: $worst"
cat "$work"/run? | sort | uniq -c | awk '$1 > 5' | sort -rn |
  awk '{printf "  asked %d times in 5 starts: %s\n", $1, $2}'

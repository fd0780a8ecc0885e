#!/usr/bin/env bash
# Measures the real program under an X display (xvfb-run when none is set):
#   - start-up until the main window is on screen (no first-run prompt), median of 5 runs;
#   - resident memory after 5 s idle;
#   - CPU used over 10 s idle, as a percentage of one core;
#   - wake-ups per second over those 10 s idle: of the user-interface thread
#     (its voluntary context switches: each is a sleep that ended) and of all
#     the program's threads. Idle, the program should wake only for its
#     three-second timer.
#
#   bench/startup.sh [BIN_DIR]      (default build/bin)
set -euo pipefail
bin_dir=$(realpath "${1:-build/bin}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$bin_dir"
fi

home=$(mktemp -d)
# The demo data service on a free port, as scripts/run starts it: idle means
# the feeds have arrived and nothing is being retried.
"$bin_dir/pelu-feedserver" --port 0 --quiet >"$home/service.out" 2>&1 &
service=$!
trap 'kill $service 2>/dev/null || true; rm -rf "$home"' EXIT
until grep -q listening "$home/service.out" 2>/dev/null; do sleep 0.05; done
port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$home/service.out" | head -1)
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config
unset QT_QPA_PLATFORM
mkdir -p "$XDG_DATA_HOME/pelu/data"

# A settings file with a home location and the service's address, so the
# start is not a first run.
python3 - "$XDG_DATA_HOME/pelu/data/setup.bin" "$port" <<'PY'
import sys
body = "pelu-settings 1\n[1]\nZIP s 10001\n[13]\nFEED_HOST s http://127.0.0.1:%s\n" % sys.argv[2]
h = 2166136261
for c in body.encode():
    h = ((h ^ c) * 16777619) & 0xFFFFFFFF
open(sys.argv[1], "w").write(body + "#check %08x\n" % h)
PY

start_once() {
  local t0 t1 pid
  t0=$(date +%s.%N)
  "$bin_dir/pelu" >/dev/null 2>&1 &
  pid=$!
  # The window is found by its process, not its title: the title changes to
  # the live temperature as soon as a feed arrives.
  local waited=0
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    sleep 0.005
    waited=$((waited + 1))
    if [ "$waited" -gt 4000 ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "no main window" >&2
      exit 1
    fi
  done
  t1=$(date +%s.%N)
  echo "$pid $(echo "$t1 - $t0" | bc -l)"
}

times=()
for _ in 1 2 3 4 5; do
  read -r pid seconds < <(start_once)
  times+=("$seconds")
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
printf 'start-up to main window: median %.3f s (runs: %s)\n' "$median" "${times[*]}"

read -r pid _ < <(start_once)
sleep 5
rss_kb=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
switches() { # voluntary context switches of the given task files
  cat "$@" 2>/dev/null | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n + 0}'
}
main_before=$(switches "/proc/$pid/task/$pid/status")
all_before=$(switches /proc/"$pid"/task/*/status)
before=$(ticks); sleep 10; after=$(ticks)
main_after=$(switches "/proc/$pid/task/$pid/status")
all_after=$(switches /proc/"$pid"/task/*/status)
hz=$(getconf CLK_TCK)
cpu=$(echo "($after - $before) * 100 / ($hz * 10)" | bc -l)
printf 'idle resident memory: %.1f MB\n' "$(echo "$rss_kb / 1024" | bc -l)"
printf 'idle CPU over 10 s: %.2f %% of one core\n' "$cpu"
printf 'idle wake-ups: %.1f per second (user-interface thread), %.1f per second (all threads)\n' \
  "$(echo "($main_after - $main_before) / 10" | bc -l)" "$(echo "($all_after - $all_before) / 10" | bc -l)"
kill "$pid"; wait "$pid" 2>/dev/null || true

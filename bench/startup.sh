#!/usr/bin/env bash
# Measures the real program under an X display (xvfb-run when none is set):
#   - start-up until the main window is on screen (no first-run prompt), median of 5 runs;
#   - proportional memory (PSS, smaps_rollup) 20 s after a start with the live
#     view shown, median of those 5 runs;
#   - both again for a Qt program that shows one label (qt_window), started
#     in turns with Pelu: the toolkit's own cost on this machine, the floor
#     for the two figures above, and Pelu's ratio and difference to it;
#   - resident memory after 5 s idle;
#   - CPU used over 30 s idle (after 10 s for the start's downloads to
#     settle), as a percentage of one core;
#   - wake-ups per second over those 30 s: of the user-interface thread (its
#     voluntary context switches: each is a sleep that ended) and of all the
#     program's threads. Idle, the program should wake only for its
#     three-second timer: 0.3 per second.
#   - with the demo data service: resident memory while the radar loop
#     animates, and CPU and wake-ups (voluntary context switches of all
#     threads) over 10 s with the window closed into the tray, once with the live view and
#     once with the radar view last shown: both should be the same.
#
# The machine's load average (1 minute) follows every figure: on a busy machine
# the figures are worth little.
#
#   bench/startup.sh [BIN_DIR]      (default build/bin)
# The five starts run with PELU_START_TRACE=1: the program writes the trace of
# its start (each step, how long) to standard error, and the script prints
# the median of its own count to the moment the first window has been drawn,
# which the polling for the window does not slow down. It keeps
# the trace of the median start in $PELU_KEEP_TRACE when that names a file.
set -euo pipefail
root=$(dirname "$(realpath "$0")")/..
. "$root/scripts/lib/feedserver.sh"
bin_dir=$(realpath "${1:-build/bin}")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$bin_dir"
fi
# A desktop with a tray: a StatusNotifierItem panel (sni_watcher) on a bus of
# the benchmark's own. Without a tray, closing the window would end Pelu.
if [ -z "${PELU_BENCH_BUS:-}" ] && [ -x "$bin_dir/sni_watcher" ] &&
  command -v dbus-run-session >/dev/null; then
  PELU_BENCH_BUS=1 exec dbus-run-session -- "$0" "$bin_dir"
fi
tray_watcher=""
if [ -n "${PELU_BENCH_BUS:-}" ]; then
  "$bin_dir/sni_watcher" >/dev/null 2>&1 &
  tray_watcher=$!
fi

home=$(mktemp -d)
# The demo data service on a free port, as scripts/run starts it: idle means
# the feeds have arrived and nothing is being retried.
"$bin_dir/pelu-feedserver" --source demo --port 0 --quiet >"$home/service.out" 2>&1 &
service=$!
trap 'kill $service $tray_watcher 2>/dev/null || true; rm -rf "$home"' EXIT
until grep -q listening "$home/service.out" 2>/dev/null; do sleep 0.05; done
port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$home/service.out" | head -1)
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config
unset QT_QPA_PLATFORM
mkdir -p "$XDG_DATA_HOME/pelu/data"

# A settings file with a home location and the service's address, so the
# start is not a first run.
"$root/scripts/demo-settings" "$XDG_DATA_HOME/pelu/data/setup.bin" 10001 "http://127.0.0.1:$port"

load() { cut -d' ' -f1 /proc/loadavg; }

# Starts $1 (a program of bin_dir) with its start traced into trace.$2;
# prints its process id and the seconds until its window was on screen.
start_once() {
  local t0 t1 pid
  t0=$(date +%s.%N)
  PELU_START_TRACE=1 "$bin_dir/$1" >/dev/null 2>"$home/trace.${2:-x}" &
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

# PSS shares the libraries' pages with the other processes that map them (a
# second Qt program halves Qt's share): the resident size beside it does not.
pss_mb() { awk '/^Pss:/ {printf "%.1f", $2 / 1024}' "/proc/$1/smaps_rollup"; }
rss_mb() { awk '/^Rss:/ {printf "%.1f", $2 / 1024}' "/proc/$1/smaps_rollup"; }

# Pelu and the bare Qt window start in turns, so both meet the same machine:
# a load that comes and goes weighs on both alike.
times=()
pss=()
rss=()
qt_times=()
qt_pss=()
qt_rss=()
for run in 1 2 3 4 5; do
  read -r pid seconds < <(start_once pelu "$run")
  times+=("$seconds")
  echo "$seconds $run" >>"$home/runs"
  # The live view is the one shown at start; 20 s lets the feeds, the header
  # pages and their pictures arrive.
  sleep $(echo "20 - $seconds" | bc -l)
  pss+=("$(pss_mb "$pid")")
  rss+=("$(rss_mb "$pid")")
  kill "$pid"; wait "$pid" 2>/dev/null || true

  # The same two figures for a Qt program that shows one label at Pelu's
  # window size: what the toolkit alone costs here, below which Pelu cannot go.
  read -r pid seconds < <(start_once qt_window)
  qt_times+=("$seconds")
  sleep $(echo "20 - $seconds" | bc -l)
  qt_pss+=("$(pss_mb "$pid")")
  qt_rss+=("$(rss_mb "$pid")")
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
median_of() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
printf 'start-up to main window: median %.3f s (runs: %s) [load %s]\n' \
  "$(median_of "${times[@]}")" "${times[*]}" "$(load)"
printf 'proportional memory (PSS) 20 s after the start, live view: median %s MB (runs: %s), resident %s MB [load %s]\n' \
  "$(median_of "${pss[@]}")" "${pss[*]}" "$(median_of "${rss[@]}")" "$(load)"
traced=()
for run in 1 2 3 4 5; do
  traced+=("$(awk '/first window drawn/ {printf "%.3f", $2 / 1000}' "$home/trace.$run")")
done
printf 'start-up to the first window drawn, by the program'"'"'s own trace: median %s s (runs: %s)\n' \
  "$(median_of "${traced[@]}")" "${traced[*]}"
if [ -n "${PELU_KEEP_TRACE:-}" ]; then
  cp "$home/trace.$(sort -n "$home/runs" | sed -n '3s/.* //p')" "$PELU_KEEP_TRACE"
fi
printf 'a Qt window with one label, the floor: median %.3f s to its window (runs: %s), PSS median %s MB at 20 s (runs: %s), resident %s MB [load %s]\n' \
  "$(median_of "${qt_times[@]}")" "${qt_times[*]}" "$(median_of "${qt_pss[@]}")" "${qt_pss[*]}" \
  "$(median_of "${qt_rss[@]}")" "$(load)"
# PSS splits the libraries' pages among the processes that map them, so other
# Qt programs on the machine move both PSS figures; the resident difference
# beside it does not depend on them.
printf 'against the floor: first window %.2fx its time, PSS %+.1f MB, resident %+.1f MB\n' \
  "$(echo "$(median_of "${times[@]}") / $(median_of "${qt_times[@]}")" | bc -l)" \
  "$(echo "$(median_of "${pss[@]}") - $(median_of "${qt_pss[@]}")" | bc -l)" \
  "$(echo "$(median_of "${rss[@]}") - $(median_of "${qt_rss[@]}")" | bc -l)"

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# "TID SWITCHES" per thread of process $1 (voluntary context switches), or of
# its user-interface thread alone with a second argument.
switch_table() {
  local files=(/proc/"$1"/task/*/status)
  [ -n "${2:-}" ] && files=("/proc/$1/task/$1/status")
  awk '/^Pid:/ {tid = $2} /^voluntary_ctxt_switches/ {print tid, $2}' "${files[@]}" 2>/dev/null
}
# Switches between two tables: a thread that started in between counts from
# zero; one that ended in between is not seen (its last switches are lost).
switch_delta() {
  awk 'NR == FNR {before[$1] = $2; next} {n += $2 - before[$1]} END {print n + 0}' "$1" "$2"
}
# CPU (% of one core) and wake-ups per second of process $1 (of its
# user-interface thread alone with a third argument) over $2 seconds.
idle_figures() {
  local pid=$1 seconds=$2 t0 t1
  t0=$(cpu_ticks "$pid"); switch_table "$pid" "${3:-}" >"$home/switches.0"
  sleep "$seconds"
  t1=$(cpu_ticks "$pid"); switch_table "$pid" "${3:-}" >"$home/switches.1"
  printf '%.2f %% of one core, %.2f wake-ups/s' \
    "$(echo "($t1 - $t0) * 100 / ($hz * $seconds)" | bc -l)" \
    "$(echo "$(switch_delta "$home/switches.0" "$home/switches.1") / $seconds" | bc -l)"
}

read -r pid _ < <(start_once pelu)
sleep 5
rss_kb=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
printf 'idle resident memory: %.1f MB [load %s]\n' "$(echo "$rss_kb / 1024" | bc -l)" "$(load)"
sleep 5
printf 'idle over 30 s, user-interface thread: %s [load %s]\n' "$(idle_figures "$pid" 30 main)" "$(load)"
printf 'idle over 30 s, all threads: %s [load %s]\n' "$(idle_figures "$pid" 30)" "$(load)"
kill "$pid"; wait "$pid" 2>/dev/null || true

# ---- The radar view, then the window in the tray ------------------------------
# The window is closed as a window manager's close box does (xclose), which
# hides it into the tray.
[ -x "$bin_dir/xclose" ] || { echo "xclose not built: tray figures skipped"; exit 0; }
trap 'kill "$server" "$service" $tray_watcher 2>/dev/null || true; rm -rf "$home"' EXIT
start_feedserver "$bin_dir" "$home/server.log" --source demo
"$root/scripts/demo-settings" "$XDG_DATA_HOME/pelu/data/setup.bin" 85048 "http://127.0.0.1:$port" \
  FEED_HOST MAP_HOST RADAR_HOST ICON_HOST MAKER_SITE MAP_SERVICE

window_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1; }

# The live view, closed into the tray.
read -r pid _ < <(start_once pelu)
sleep 5
"$bin_dir/xclose" "$(window_of "$pid")"
sleep 2
printf 'in the tray, live view last shown: %s [load %s]\n' "$(idle_figures "$pid" 10)" "$(load)"
kill "$pid"; wait "$pid" 2>/dev/null || true

# The radar view (its toolbar button), animating, then closed into the tray.
read -r pid _ < <(start_once pelu)
sleep 5
window=$(window_of "$pid")
rss_idle=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
xdotool mousemove --window "$window" 205 38 click 1
sleep 6
rss_radar=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
printf 'radar loop animating: %.1f MB resident, %.1f MB above the live view before it\n' \
  "$(echo "$rss_radar / 1024" | bc -l)" "$(echo "($rss_radar - $rss_idle) / 1024" | bc -l)"
printf 'radar loop animating on screen: %s [load %s]\n' "$(idle_figures "$pid" 10)" "$(load)"
"$bin_dir/xclose" "$window"
sleep 2
printf 'in the tray, radar view last shown: %s [load %s]\n' "$(idle_figures "$pid" 10)" "$(load)"
rss_tray=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
printf 'in the tray after the radar loop: %.1f MB resident, %.1f MB above the live view before it\n' \
  "$(echo "$rss_tray / 1024" | bc -l)" "$(echo "($rss_tray - $rss_idle) / 1024" | bc -l)"
kill "$pid"; wait "$pid" 2>/dev/null || true

#!/usr/bin/env bash
# One data service for many desktops, measured on loopback: nginx with the
# packaged front configuration (packaging/nginx/pelu-feed.conf) in front of
# two live services, whose public sources are a replay of recorded answers
# (bridge_replay), driven by CLIENTS simulated desktops with wrk for DURATION
# seconds. Each desktop asks, as the program does at start and at each
# refresh, for the brand file, the conditions and advisories of three of a
# dozen places, its radar loop and two national pictures.
#
#   bench/bridge_scale.sh [BIN_DIR]            (default build/bin)
#   CLIENTS=500 DURATION=30 FRONT=nginx|none   (none: wrk straight at one service)
#
# The last line printed:
#   clients=C requests=N upstream_per_resource_max=M p50_ms=X p99_ms=Y
# M is the most requests any one upstream resource of a place received; the
# run is kept shorter than the shortest lifetime of a cached resource
# (2 minutes), so it is the most within one lifetime. Lists that every service
# asks for whatever the place (the NWS's climate-report locations, a
# country's MeteoAlarm feed, Environment Canada's alert folders) are asked
# once by each service: they are counted apart (shared_lists_max). nginx and wrk are installed when missing
# (Debian packages). Everything listens on 127.0.0.1 and ends with the run.
set -euo pipefail
root=$(dirname "$(realpath "$0")")/..
bin_dir=$(realpath "${1:-build/bin}")
clients=${CLIENTS:-500}
duration=${DURATION:-30}
front=${FRONT:-nginx}
die() { echo "bridge_scale: $*" >&2; exit 1; }
[[ $clients =~ ^[0-9]+$ ]] && ((clients >= 2 && clients <= 5000)) || die "CLIENTS: 2 to 5000"
[[ $duration =~ ^[0-9]+$ ]] && ((duration >= 5 && duration <= 110)) || die "DURATION: 5 to 110 s"
[[ $front == nginx || $front == none ]] || die "FRONT: nginx or none"
for program in pelu-feedserver bridge_replay; do
  [ -x "$bin_dir/$program" ] || die "no $bin_dir/$program (build it first)"
done

# ---- Tools ------------------------------------------------------------------
export PATH=$PATH:/usr/sbin
missing=()
command -v wrk >/dev/null || missing+=(wrk)
[ "$front" = none ] || command -v nginx >/dev/null || missing+=(nginx)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  echo "bridge_scale: installing ${missing[*]}" >&2
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# ---- Start everything, on loopback only -------------------------------------
work=$(mktemp -d)
children=()
cleanup() {
  for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${children[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# The services read no settings of the user running the benchmark.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/share
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

# Starts a program that prints "listening on 127.0.0.1:PORT"; sets $port.
start() {
  local name=$1
  shift
  "$@" >"$work/$name.out" 2>"$work/$name.err" &
  children+=($!)
  local tries=0
  until grep -q "listening on" "$work/$name.out" 2>/dev/null; do
    ((++tries < 200)) || die "$name did not start: $(cat "$work/$name.err")"
    sleep 0.05
  done
  port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/$name.out" | head -1)
}

start replay "$bin_dir/bridge_replay" --requests "$work/requests.txt" --clients "$clients" \
  --counts "$work/counts.txt"
replay_pid=${children[-1]}
up=http://127.0.0.1:$port
services=$([ "$front" = nginx ] && echo 2 || echo 1)
service_pids=()
service_ports=()
for ((i = 1; i <= services; i++)); do
  start "service$i" "$bin_dir/pelu-feedserver" --source live --bind 127.0.0.1 --port 0 --quiet \
    --contact "bridge_scale benchmark" --nws-base "$up" --metar-base "$up" \
    --open-meteo-base "$up" --open-meteo-air-base "$up" --geocoding-base "$up" --radar-base "$up" \
    --open-meteo-archive-base "$up" --meteoalarm-base "$up" --eccc-alerts-base "$up"
  service_pids+=("${children[-1]}")
  service_ports+=("$port")
done

if [ "$front" = nginx ]; then
  # As root, nginx's workers run as an unprivileged user who must reach the
  # cache folder inside this one.
  chmod o+x "$work"
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  "$root/packaging/nginx/local-conf" "$work/nginx" "$port" "${service_ports[@]}"
  nginx -p "$work/nginx" -e "$work/nginx/error.log" -c "$work/nginx/nginx.conf" &
  children+=($!)
  nginx_pid=$!
  tries=0
  until (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do
    ((++tries < 200)) || die "nginx did not start: $(cat "$work/nginx/error.log")"
    sleep 0.05
  done
fi
target=http://127.0.0.1:$port

# ---- Run ----------------------------------------------------------------------
# CPU time (user + system, clock ticks) of the services.
service_ticks() {
  local total=0
  for pid in "${service_pids[@]}"; do
    read -r -a stat <"/proc/$pid/stat"
    total=$((total + stat[13] + stat[14]))
  done
  echo "$total"
}
ticks_before=$(service_ticks)
threads=$((clients < 2 ? 1 : 2))
timeout $((duration + 60)) wrk -t"$threads" -c"$clients" -d"${duration}s" --timeout 10s \
  -s "$root/bench/bridge_scale.lua" "$target" -- "$work/requests.txt" >"$work/wrk.out" 2>&1 ||
  die "wrk failed: $(cat "$work/wrk.out")"
grep -v '^wrk requests=' "$work/wrk.out" || true
ticks_after=$(service_ticks)
rss_kb=0
hwm_kb=0
for pid in "${service_pids[@]}"; do
  rss_kb=$((rss_kb + $(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")))
  hwm_kb=$((hwm_kb + $(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")))
done
front_rss_kb=0
if [ "$front" = nginx ]; then
  for pid in "$nginx_pid" $(pgrep -P "$nginx_pid"); do
    front_rss_kb=$((front_rss_kb + $(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")))
  done
fi
kill -TERM "$replay_pid"
wait "$replay_pid" || true
[ -s "$work/counts.txt" ] || die "the replay wrote no counts"

# ---- Figures ------------------------------------------------------------------
line=$(grep '^wrk requests=' "$work/wrk.out") || die "no figures from wrk: $(cat "$work/wrk.out")"
field() { echo "$line" | sed -n "s/.* $1=\([0-9.]*\).*/\1/p"; }
requests=$(field requests)
seconds=$(field seconds)
cpu_ms=$(((ticks_after - ticks_before) * 1000 / $(getconf CLK_TCK)))
shared='^/products/types/CLI/locations([?]|$)|^/api/v1/warnings/feeds-|^/alerts/cap/'
read -r upstream_max upstream_total upstream_resources shared_max < <(awk -v shared="$shared" '
  { if ($2 ~ shared) { if ($1 > s) s = $1 } else if ($1 > m) m = $1; t += $1; n++ }
  END { print m + 0, t + 0, n + 0, s + 0 }' "$work/counts.txt")
awk -v r="$requests" -v s="$seconds" -v cpu="$cpu_ms" -v rss="$rss_kb" -v hwm="$hwm_kb" \
  -v e="$(field errors)" -v se="$(field status_errors)" -v f="$front" -v n="$services" \
  -v ut="$upstream_total" -v ur="$upstream_resources" -v frss="$front_rss_kb" \
  -v sm="$shared_max" 'BEGIN {
    printf "front=%s services=%d requests_per_s=%.0f errors=%d status_errors=%d\n", f, n, r / s, e, se
    printf "service_cpu_ms=%d service_cpu_ms_per_1000_requests=%.1f service_rss_kb=%d service_peak_rss_kb=%d\n",
      cpu, r ? cpu * 1000 / r : 0, rss, hwm
    printf "front_rss_kb=%d upstream_requests=%d upstream_resources=%d shared_lists_max=%d\n",
      frss, ut, ur, sm
  }'
awk -v c="$clients" -v r="$requests" -v m="$upstream_max" -v p50="$(field p50_us)" \
  -v p99="$(field p99_us)" 'BEGIN {
    printf "clients=%d requests=%d upstream_per_resource_max=%d p50_ms=%.2f p99_ms=%.2f\n",
      c, r, m, p50 / 1000, p99 / 1000
  }'

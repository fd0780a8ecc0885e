#!/usr/bin/env bash
# Starts the data service and the real program against it on an X display,
# opens View > Maps, and waits until the map pane shows a coloured picture
# (the live view around it is grey and white). With "live" the service runs
# on the live source, every public host played by a stand-in on loopback
# that holds one orange forecast map.
#
#   maps_smoke_test.sh BIN_DIR SCREENSHOT.png [live]
set -euo pipefail
root=$(dirname "$(realpath "$0")")/../..
. "$root/scripts/lib/feedserver.sh"
bin_dir=$1
shot=$2
source_kind=${3:-demo}
if [ -z "${DISPLAY:-}" ]; then echo "no X display: skipped (the README test command provides one)"; exit 77; fi

home=$(mktemp -d)
pid="" server="" hosts=""
trap 'kill $pid $server $hosts 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config
unset QT_QPA_PLATFORM
for v in http_proxy HTTP_PROXY all_proxy ALL_PROXY; do unset "$v"; done

source_args=(--source demo)
if [ "$source_kind" = live ]; then
  mkdir -p "$home/hosts/graphical.weather.gov/images/conus"
  convert -size 640x480 'xc:rgb(240,120,20)' "$home/hosts/graphical.weather.gov/images/conus/T1_conus.png"
  python3 -u -m http.server --bind 127.0.0.1 --directory "$home/hosts" 0 >"$home/hosts.log" 2>&1 &
  hosts=$!
  hosts_port=""
  for _ in $(seq 1 50); do
    hosts_port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$home/hosts.log" 2>/dev/null | head -n1 || true)
    [ -n "$hosts_port" ] && break
    sleep 0.1
  done
  [ -n "$hosts_port" ] || { echo "the stand-in hosts did not start" >&2; cat "$home/hosts.log" >&2; exit 1; }
  base="http://127.0.0.1:$hosts_port"
  source_args=(--source live --image-base "$base" --nws-base "$base" --metar-base "$base"
               --open-meteo-base "$base" --open-meteo-air-base "$base" --geocoding-base "$base"
               --open-meteo-archive-base "$base" --meteoalarm-base "$base" --eccc-alerts-base "$base")
fi
start_feedserver "$bin_dir" "$home/server.log" "${source_args[@]}"

# A home location (zip 85048) and every address of the service on its port.
mkdir -p "$XDG_DATA_HOME/pelu/data"
"$root/scripts/demo-settings" "$XDG_DATA_HOME/pelu/data/setup.bin" 85048 "http://127.0.0.1:$port" \
  FEED_HOST MAP_HOST RADAR_HOST ICON_HOST MAKER_SITE MAP_SERVICE

"$bin_dir/pelu" >"$home/pelu.log" 2>&1 &
pid=$!
main=""
for _ in $(seq 1 100); do
  main=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
  [ -n "$main" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "pelu ended early" >&2; cat "$home/pelu.log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$main" ] || { echo "no main window" >&2; exit 1; }
sleep 0.5

# View > Maps through the keyboard, as a user would.
xdotool windowfocus --sync "$main" key alt+v
sleep 0.3
xdotool key m

# The picture area: left of the selectors, below the menu, toolbar and header panes.
saturation=0
for _ in $(seq 1 20); do
  sleep 0.5
  import -window "$main" "$shot"
  saturation=$(convert "$shot" -crop 600x300+10+200 +repage -colorspace HSL -channel G -separate \
    -format "%[fx:mean]" info:)
  awk -v s="$saturation" 'BEGIN { exit !(s > 0.3) }' && break
done
echo "screenshot $shot, saturation of the map pane $saturation"
awk -v s="$saturation" 'BEGIN { exit !(s > 0.3) }' || { echo "no map picture on screen" >&2; cat "$home/pelu.log" >&2; exit 1; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

#!/usr/bin/env bash
# Starts the real program on an X display with a temporary home, goes through
# the first-run prompt, waits for the main window, takes a screenshot, checks
# that it is not blank, and quits through the File menu's exit command. The
# program runs from a copy of its folder whose shipped settings put the data
# service on a free port: it starts its own service there (the demo, by the
# service's settings file in the temporary home), which must answer, and ends
# it.
#
#   smoke_test.sh BIN_DIR SCREENSHOT.png
# With PELU_SMOKE_WM_CLASS set, the main window must have that class; with
# PELU_SMOKE_THEMED_ICON set, it must carry the themed icon (several sizes; the
# program's own fallback icon has only 32x32).
set -euo pipefail
root=$(dirname "$(realpath "$0")")/../..
. "$root/scripts/lib/feedserver.sh"
bin_dir=$1
shot=$2
if [ -z "${DISPLAY:-}" ]; then echo "no X display: skipped (the README test command provides one)"; exit 77; fi

home=$(mktemp -d)
pid=""
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config
unset QT_QPA_PLATFORM
mkdir -p "$XDG_CONFIG_HOME/pelu"
printf '# only loopback in tests\nsource=demo\nquiet=true\n' >"$XDG_CONFIG_HOME/pelu/feedserver.conf"

# The program's folder as the build or the installation lays it out (the
# support files beside the programs, or in share/pelu), with its shipped
# settings on a port of this run; the programs linked where the file system
# allows, else copied.
support=.
[ -f "$bin_dir/menu.uir" ] || support=../share/pelu
program=$home/prefix/bin
mkdir -p "$program/$support"
for f in menu.uir data icons sounds; do
  [ ! -e "$bin_dir/$support/$f" ] || cp -r "$bin_dir/$support/$f" "$program/$support/"
done
for p in pelu pelu-feedserver; do
  ln "$bin_dir/$p" "$program/$p" 2>/dev/null || cp "$bin_dir/$p" "$program/$p"
done
port=$(free_port)
"$root/scripts/demo-settings" "$program/$support/data/setup.bin" "" "http://127.0.0.1:$port" \
  FEED_HOST MAP_HOST RADAR_HOST ICON_HOST MAKER_SITE MAP_SERVICE
# An installed program's folder is read-only for it.
installed_files() { [ "$support" = . ] || (cd "$program/$support" && find . | sort); }
installed_before=$(installed_files)

"$program/pelu" >"$home/pelu.log" 2>&1 &
pid=$!

wait_for_window() { # NAME -> window id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || { echo "pelu ended early" >&2; cat "$home/pelu.log" >&2; return 1; }
    sleep 0.1
  done
  echo "no window named '$1'" >&2
  return 1
}

# First run: the location prompt comes first; answer it.
prompt=$(wait_for_window "^Station Location$")
xdotool windowfocus --sync "$prompt" key Return

main=$(wait_for_window "^Pelu$")
# Installed-layout runs also check what the desktop entry relies on.
if [ -n "${PELU_SMOKE_WM_CLASS:-}" ]; then
  xdotool search --class "^${PELU_SMOKE_WM_CLASS}\$" | grep -qx "$main" ||
    { echo "the main window's class is not ${PELU_SMOKE_WM_CLASS}" >&2; exit 1; }
fi
# The themed icon follows the first window by a moment: its lookup waits
# until that window is drawn.
if [ -n "${PELU_SMOKE_THEMED_ICON:-}" ]; then
  themed=""
  for _ in $(seq 1 50); do
    [ "$(xprop -id "$main" _NET_WM_ICON | grep -c "Icon (")" -ge 2 ] && { themed=1; break; }
    sleep 0.1
  done
  [ -n "$themed" ] || { echo "the main window does not carry the themed icon" >&2; exit 1; }
fi
wait_for_window "^Location Settings$" >/dev/null
sleep 0.5
import -window root "$shot"
deviation=$(convert "$shot" -colorspace Gray -format "%[fx:standard_deviation]" info:)
echo "screenshot $shot, deviation $deviation"
awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' || { echo "the screen is blank" >&2; exit 1; }

# The service the program started on its port, answering.
service=$(pgrep -P "$pid" -x pelu-feedserver || true)
[ -n "$service" ] || { echo "pelu started no data service" >&2; cat "$home/pelu.log" >&2; exit 1; }
curl -sf -o /dev/null "http://127.0.0.1:$port/auto/korvale/85048?METAR=1" ||
  { echo "the data service pelu started does not answer on port $port" >&2; exit 1; }

# Exit through the menu: Alt+F opens File, X is its exit item.
xdotool windowfocus --sync "$main" key alt+f
sleep 0.3
xdotool key x
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "pelu did not end after the exit command" >&2
  exit 1
fi
wait "$pid"
status=$?
for _ in $(seq 1 50); do kill -0 "$service" 2>/dev/null || break; sleep 0.1; done
kill -0 "$service" 2>/dev/null && { echo "the data service did not end with pelu" >&2; exit 1; }
echo "the data service pelu started ($service, port $port) answered and ended with it"
grep -q '^\[3\]$' "$XDG_DATA_HOME/pelu/data/setup.bin" || { echo "panel states were not saved" >&2; exit 1; }
[ "$(installed_files)" = "$installed_before" ] || { echo "the program wrote into share/pelu" >&2; exit 1; }
echo "pelu ended with status $status"
exit "$status"

#!/usr/bin/env bash
# Pelu native on Wayland: a headless sway, a StatusNotifierItem panel on a
# private session bus (sni_watcher, and waybar showing the icons when it is
# installed), and the program with QT_QPA_PLATFORM=wayland. The program's
# window is a Wayland window (not XWayland), its tray icon registers, its
# title carries the temperature, a later start hands over and a click on the
# tray icon brings the closed window back. A screenshot of the output (grim)
# goes to SCREENSHOT.png.
#
#   wayland_test.sh BIN_DIR [SCREENSHOT.png]
# Skips (77) only where the compositor cannot start.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
root=$here/../..
bin_dir=$1
shot=${2:-}
for tool in sway swaymsg dbus-run-session jq; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped (scripts/setup installs it)"; exit 77; }
done
if [ -z "${PELU_TEST_PRIVATE_BUS:-}" ]; then
  PELU_TEST_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
. "$root/scripts/lib/feedserver.sh"

home=$(mktemp -d)
# sway refuses to run as root: there it runs as "nobody", in a runtime folder
# of that user's own; everything else stays this user's and reaches sway's
# sockets by their paths.
seat=$(mktemp -d /tmp/pelu-sway.XXXXXX)
pid="" server="" watcher="" compositor="" bar=""
trap 'kill $pid $server $watcher $bar $compositor 2>/dev/null || true; rm -rf "$home" "$seat"' EXIT
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_CURRENT_DESKTOP
for v in http_proxy HTTP_PROXY all_proxy ALL_PROXY; do unset "$v"; done

printf 'output HEADLESS-1 resolution 1280x800\nxwayland disable\ndefault_border normal\n' >"$seat/config"
as_seat_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody "$seat"
  as_seat_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 700 "$seat"
env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$seat" HOME="$seat" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  "${as_seat_user[@]}" sway -c "$seat/config" >"$home/sway.log" 2>&1 &
compositor=$!
for _ in $(seq 1 50); do
  [ -S "$seat/wayland-1" ] && ls "$seat"/sway-ipc.*.sock >/dev/null 2>&1 && break
  kill -0 "$compositor" 2>/dev/null || break
  sleep 0.1
done
if ! [ -S "$seat/wayland-1" ]; then
  echo "sway could not start: skipped" >&2
  cat "$home/sway.log" >&2
  exit 77
fi
export WAYLAND_DISPLAY=$seat/wayland-1 SWAYSOCK
SWAYSOCK=$(ls "$seat"/sway-ipc.*.sock | head -n1)
unset DISPLAY

fail() { echo "$*" >&2; cat "$home/pelu.log" >&2 || true; exit 1; }
wait_until() { # DESCRIPTION COMMAND...: up to 15 s
  local what=$1; shift
  for _ in $(seq 1 150); do "$@" && return 0; sleep 0.1; done
  fail "timed out waiting: $what"
}
# The program's window in sway's tree: "SHELL NAME", empty when it has none.
window() {
  swaymsg -t get_tree | jq -r --argjson pid "$pid" \
    '[.. | objects | select(.pid? == $pid and .type? == "con")] | first | select(.) | "\(.shell) \(.name)"'
}
# The title: temperature, humidity, and the wind as direction@speed, the direction
# as the feeds write it ("North", "NNE", ... "NNW", "Calm", "Variable").
titled() { window | grep -Eq '^xdg_shell (-?[0-9]+|--)° (-?[0-9]+|--)% [A-Za-z]*@(-?[0-9]+|--)$'; }
has_window() { [ -n "$(window)" ]; }
no_window() { [ -z "$(window)" ]; }

"$bin_dir/sni_watcher" >"$home/watcher.log" 2>&1 &
watcher=$!
for _ in $(seq 1 50); do grep -q '^watching$' "$home/watcher.log" && break; sleep 0.1; done
if command -v waybar >/dev/null; then
  mkdir -p "$home/waybar"
  printf '{"layer": "top", "height": 30, "modules-right": ["tray", "clock"], "tray": {"icon-size": 24}}\n' \
    >"$home/waybar/config"
  waybar -c "$home/waybar/config" >"$home/waybar.log" 2>&1 &
  bar=$!
fi

start_feedserver "$bin_dir" "$home/server.log" --source demo
mkdir -p "$XDG_DATA_HOME/pelu/data"
"$root/scripts/demo-settings" "$XDG_DATA_HOME/pelu/data/setup.bin" 85048 "http://127.0.0.1:$port" \
  FEED_HOST MAP_HOST RADAR_HOST ICON_HOST MAKER_SITE MAP_SERVICE

QT_QPA_PLATFORM=wayland "$bin_dir/pelu" >"$home/pelu.log" 2>&1 &
pid=$!
wait_until "the tray icon registered" grep -q '^registered ' "$home/watcher.log"
wait_until "a native window" bash -c "swaymsg -t get_tree | grep -q '\"pid\": $pid'"
wait_until "the temperature in the title" titled
# The brand file names the program in the title when it arrives; the
# weather must come back with it, not minutes later.
wait_until "the brand file" test -s "$XDG_DATA_HOME/pelu/data/brand.txt"
sleep 0.5
wait_until "the temperature in the title after the brand file" titled
echo "window: $(window)"

# A later start hands over; the window stays the only one.
QT_QPA_PLATFORM=wayland timeout 10 "$bin_dir/pelu" || fail "a later start ended with status $?"
[ "$(swaymsg -t get_tree | grep -c '"app_id": "example.korvale.Pelu"')" -eq 1 ] ||
  fail "more than one Pelu window"

if [ -n "$shot" ] && command -v grim >/dev/null; then
  sleep 4 # a refresh tick draws the temperature into the tray icon
  grim "$shot" && echo "screenshot $shot"
fi

# Closed, the window goes to the tray; a click on the icon brings it back.
swaymsg "[pid=$pid] kill" >/dev/null
wait_until "the window closed into the tray" no_window
kill -0 "$pid" || fail "closing the window with a tray ended the program"
item=$(sed -n 's/^registered \([^ ]*\) \(.*\)$/\1 \2/p' "$home/watcher.log" | head -n1)
dbus-send --session --type=method_call --dest="${item% *}" "${item#* }" \
  org.kde.StatusNotifierItem.Activate int32:0 int32:0
wait_until "the window after a click on the tray icon" has_window
kill "$pid"
wait "$pid" 2>/dev/null || true

# A panel that starts after Pelu, as at login, still gets the icon.
kill $bar "$watcher" 2>/dev/null || true
wait $bar "$watcher" 2>/dev/null || true
bar=""
QT_QPA_PLATFORM=wayland "$bin_dir/pelu" >"$home/pelu-late-tray.log" 2>&1 &
pid=$!
wait_until "a native window with no tray yet" has_window
"$bin_dir/sni_watcher" >"$home/watcher-late.log" 2>&1 &
watcher=$!
wait_until "the tray icon registered with a panel that came later" \
  grep -q '^registered ' "$home/watcher-late.log"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "native Wayland: passed"

#!/usr/bin/env bash
# One Pelu per session, never stranded: on an X display and a private
# session bus, with and without a StatusNotifierItem panel (sni_watcher),
# later starts hand over to the running copy and end with status 0, and
# closing the window never leaves a program with neither window nor icon.
#
#   single_copy_test.sh BIN_DIR
set -euo pipefail
here=$(dirname "$(realpath "$0")")
root=$here/../..
bin_dir=$1
if [ -z "${DISPLAY:-}" ]; then echo "no X display: skipped (the README test command provides one)"; exit 77; fi
command -v dbus-run-session >/dev/null || { echo "no dbus-run-session: skipped"; exit 77; }
# The close box without a window manager (built with the benchmarks).
[ -x "$bin_dir/xclose" ] || { echo "no xclose: skipped"; exit 77; }
# A bus of the test's own: the watcher's tray and the program's icon meet there only.
if [ -z "${PELU_TEST_PRIVATE_BUS:-}" ]; then
  PELU_TEST_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
. "$root/scripts/lib/feedserver.sh"

home=$(mktemp -d)
pid="" server="" watcher=""
trap 'kill $pid $server $watcher 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP
for v in http_proxy HTTP_PROXY all_proxy ALL_PROXY; do unset "$v"; done
start_feedserver "$bin_dir" "$home/server.log" --source demo
mkdir -p "$XDG_DATA_HOME/pelu/data"
"$root/scripts/demo-settings" "$XDG_DATA_HOME/pelu/data/setup.bin" 85048 "http://127.0.0.1:$port" \
  FEED_HOST MAP_HOST RADAR_HOST ICON_HOST MAKER_SITE MAP_SERVICE

fail() { echo "$*" >&2; cat "$home/pelu.log" >&2 || true; exit 1; }
visible_window() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true; }
wait_until() { # DESCRIPTION COMMAND...: up to 10 s
  local what=$1; shift
  for _ in $(seq 1 100); do "$@" && return 0; sleep 0.1; done
  fail "timed out waiting: $what"
}
has_window() { [ -n "$(visible_window)" ]; }
no_window() { [ -z "$(visible_window)" ]; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
start_first() { "$bin_dir/pelu" "$@" >"$home/pelu.log" 2>&1 & pid=$!; }
# A later start: ends with status 0 on its own; the first copy stays.
later_start() {
  local t0 t1
  t0=$(date +%s%N)
  timeout 10 "$bin_dir/pelu" "$@" || fail "a later start ($*) ended with status $?"
  t1=$(date +%s%N)
  echo "later start $* ended after $(((t1 - t0) / 1000000)) ms"
  kill -0 "$pid" 2>/dev/null || fail "the first copy ended"
}

echo "-- with a tray"
"$bin_dir/sni_watcher" >"$home/watcher.log" 2>&1 &
watcher=$!
wait_until "the tray" grep -q '^watching$' "$home/watcher.log"
start_first --hidden
wait_until "the tray icon" grep -q '^registered ' "$home/watcher.log"
no_window || fail "--hidden with a tray showed the window"
later_start --hidden
sleep 1
no_window || fail "a later --hidden start showed the window"
later_start
wait_until "the window after a later start" has_window
# The close box keeps it in the tray; a click on the icon brings it back.
"$bin_dir/xclose" "$(visible_window)"
wait_until "the window hidden by its close box" no_window
kill -0 "$pid" || fail "closing the window with a tray ended the program"
item=$(sed -n 's/^registered \([^ ]*\) \(.*\)$/\1 \2/p' "$home/watcher.log" | head -n1)
activate() {
  dbus-send --session --type=method_call --dest="${item% *}" "${item#* }" \
    org.kde.StatusNotifierItem.Activate int32:0 int32:0
}
activate
wait_until "the window after a click on the tray icon" has_window
# Panels that open on a double click send an activation per click: the
# window opens and stays open.
"$bin_dir/xclose" "$(visible_window)"
wait_until "the window hidden by its close box" no_window
sleep 1 # longer than the double-click time: the click before is not half of this one
activate & first_click=$!
activate
wait "$first_click"
wait_until "the window after a double click on the tray icon" has_window
sleep 1
has_window || fail "the second click of a double click hid the window again"
# The panel goes away (restarted, or removed) while the window is in the tray:
# the window comes back rather than being lost.
"$bin_dir/xclose" "$(visible_window)"
wait_until "the window hidden by its close box" no_window
kill "$watcher"; wait "$watcher" 2>/dev/null || true
wait_until "the window back when the tray went away" has_window
kill "$pid"; wait "$pid" 2>/dev/null || true

echo "-- without a tray, on a desktop that keeps no minimised windows"
start_first --hidden
wait_until "the window: --hidden without a tray cannot hide it" has_window
later_start
has_window || fail "the window went away after a later start"
"$bin_dir/xclose" "$(visible_window)"
wait_until "the program's end after its window was closed" ended
wait "$pid" && status=0 || status=$?
[ "$status" -eq 0 ] || fail "closing the window ended the program with status $status"
grep -q '^\[3\]$' "$XDG_DATA_HOME/pelu/data/setup.bin" || fail "the settings were not saved"

echo "-- without a tray, on a desktop that keeps minimised windows"
XDG_CURRENT_DESKTOP=GNOME start_first --hidden
wait_until "the minimised window" bash -c "xdotool search --pid $pid 2>/dev/null | while read -r w; do xprop -id \$w WM_HINTS 2>/dev/null; done | grep -q 'Initial state is Iconic'"
# A crash leaves the lock to the next start.
kill -9 "$pid"; wait "$pid" 2>/dev/null || true
start_first
wait_until "the window of a start after a crash" has_window
kill "$pid"; wait "$pid" 2>/dev/null || true
pid=""
echo "one copy per session: passed"

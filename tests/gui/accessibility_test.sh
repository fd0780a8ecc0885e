#!/usr/bin/env bash
# Runs the real program against the demo service on an X display, with the
# desktop's accessibility bus, and reads its accessibility tree as a screen
# reader does (accessibility_tree.py): every control has a name, and no two
# buttons of a window are alike. Skipped (77) where there is no display or
# the accessibility bus cannot start.
#
#   accessibility_test.sh BIN_DIR
set -euo pipefail
root=$(dirname "$(realpath "$0")")/../..
. "$root/scripts/lib/feedserver.sh"
here=$(dirname "$(realpath "$0")")
bin_dir=$1
if [ -z "${DISPLAY:-}" ]; then echo "no X display: skipped (the README test command provides one)"; exit 77; fi
if [ -z "${PELU_A11Y_SESSION:-}" ]; then
  # A session bus of its own, so the accessibility bus it starts is this test's.
  command -v dbus-run-session >/dev/null || { echo "no dbus-run-session: skipped"; exit 77; }
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "no accessibility bus: skipped"; exit 77; }
  PELU_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

# The accessibility bus starts on the first question for its address; the
# reader (pyatspi) aborts without one, so ask first.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null 2>&1 || { echo "the accessibility bus does not start: skipped"; exit 77; }

home=$(mktemp -d)
pid="" server=""
trap 'kill $pid $server 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config
unset QT_QPA_PLATFORM
for v in http_proxy HTTP_PROXY all_proxy ALL_PROXY; do unset "$v"; done

start_feedserver "$bin_dir" "$home/server.log" --source demo

# A home location (zip 85048) and every address of the service on its port.
mkdir -p "$XDG_DATA_HOME/pelu/data"
"$root/scripts/demo-settings" "$XDG_DATA_HOME/pelu/data/setup.bin" 85048 "http://127.0.0.1:$port" \
  FEED_HOST MAP_HOST RADAR_HOST ICON_HOST MAKER_SITE MAP_SERVICE

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$bin_dir/pelu" >"$home/pelu.log" 2>&1 &
pid=$!
status=0
/usr/bin/python3 "$here/accessibility_tree.py" "$pid" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then cat "$home/pelu.log" >&2; fi
exit "$status"

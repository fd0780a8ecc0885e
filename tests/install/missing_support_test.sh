#!/usr/bin/env bash
# The real program without its support files: a copy of the executable alone
# in a folder. It must show the "Support File Error" message and, once that is
# answered, end with status 255 (-1) instead of crashing.
#
#   missing_support_test.sh BIN_DIR
set -euo pipefail
bin_dir=$1
if [ -z "${DISPLAY:-}" ]; then echo "no X display: skipped (the README test command provides one)"; exit 77; fi

home=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config
unset QT_QPA_PLATFORM
mkdir "$home/bin"
cp "$bin_dir/pelu" "$home/bin/pelu"

"$home/bin/pelu" >"$home/pelu.log" 2>&1 &
pid=$!
message=
for _ in $(seq 1 100); do
  message=$(xdotool search --onlyvisible --name "^Support File Error$" 2>/dev/null | head -n1 || true)
  [ -n "$message" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "pelu ended without the message" >&2; cat "$home/pelu.log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$message" ] || { echo "no Support File Error message" >&2; exit 1; }
xdotool windowfocus --sync "$message" key Return
status=0
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { echo "pelu did not end after the message" >&2; exit 1; }
wait "$pid" || status=$?
pid=
echo "pelu ended with status $status"
[ "$status" -eq 255 ] || { cat "$home/pelu.log" >&2; exit 1; }
# Nothing but the user's data folders was made.
[ ! -e "$home/bin/data" ] || { echo "pelu wrote into its own folder" >&2; exit 1; }

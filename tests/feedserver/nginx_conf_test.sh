#!/usr/bin/env bash
# The packaged nginx front (packaging/nginx/pelu-feed.conf) passes nginx's own
# check, made runnable under a temporary folder as the benchmark runs it.
# Skipped (77) where nginx is not installed.
set -euo pipefail
root=$(dirname "$(realpath "$0")")/../..
nginx=$(command -v nginx || true)
[ -n "$nginx" ] || [ ! -x /usr/sbin/nginx ] || nginx=/usr/sbin/nginx
if [ -z "$nginx" ]; then
  echo "nginx is not installed (scripts/setup installs it): the front's check is skipped"
  exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$root/packaging/nginx/local-conf" "$dir" 8765 8801 8802
"$nginx" -p "$dir" -e "$dir/error.log" -c "$dir/nginx.conf" -t

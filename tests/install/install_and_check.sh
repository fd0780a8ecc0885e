#!/usr/bin/env bash
# Installs the build into a temporary root with the package's prefix (/usr)
# and runs the installed-layout checks on it.
#
#   install_and_check.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
"$(dirname "$0")/check_installed.sh" "$root"

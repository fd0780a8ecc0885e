#!/usr/bin/env bash
# Checks an installed Pelu under ROOT (an unpacked package, or a DESTDIR
# install with the prefix /usr): the desktop entry and AppStream file pass
# their validators, every file is where the desktop looks for it, the
# programs answer from the installed layout, and the program starts with a
# fresh home and shows its window (support files found in share/pelu, the
# themed icon on the window, the window class the desktop entry names).
#
#   check_installed.sh ROOT        exit 77: all but the window checked (no X display)
set -euo pipefail
root=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
bin=$root/usr/bin
share=$root/usr/share
fail() { echo "check_installed: $*" >&2; exit 1; }
# Nothing may depend on the current folder.
cd /

# ---- Files ------------------------------------------------------------------
for program in pelu pelu-feedserver pelu-inspect; do
  [ -x "$bin/$program" ] || fail "missing $bin/$program"
  [ -s "$share/man/man1/$program.1.gz" ] || fail "missing the manual page of $program"
  # Rendered with every warning on, a page must be silent.
  warnings=$(zcat "$share/man/man1/$program.1.gz" | groff -man -ww -z -Tutf8 2>&1 || true)
  [ -z "$warnings" ] || fail "manual page of $program: $warnings"
done
for file in menu.uir data/setup.bin data/sponsor.dat icons/pelu.ico; do
  [ -s "$share/pelu/$file" ] || fail "missing support file share/pelu/$file"
done
[ -d "$share/pelu/sounds" ] || fail "missing share/pelu/sounds"

desktop=$(ls "$share"/applications/*.desktop)
[ "$(echo "$desktop" | wc -l)" -eq 1 ] || fail "expected one desktop entry: $desktop"
id=$(basename "$desktop" .desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli validate $share/metainfo/$id.metainfo.xml"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -qx "Exec=pelu" "$desktop" || fail "the desktop entry does not run pelu"
[ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "missing the scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x${size}" ] ||
    fail "missing or wrong-sized icon $png"
done
unit=$root/usr/lib/systemd/user/pelu-feedserver.service
grep -q "^ExecStart=/usr/bin/pelu-feedserver .*--port 8765" "$unit" ||
  fail "the user unit does not run /usr/bin/pelu-feedserver on port 8765"
template=$root/usr/lib/systemd/system/pelu-feedserver@.service
grep -q "^ExecStart=/usr/bin/pelu-feedserver --source live .*--port %i" "$template" ||
  fail "the template unit does not run /usr/bin/pelu-feedserver on the instance's port"
[ -s "$share/pelu/nginx/pelu-feed.conf" ] || fail "missing share/pelu/nginx/pelu-feed.conf"
if command -v systemd-analyze >/dev/null; then
  # Verified as installed, with the program where this root has it.
  scratch=$(mktemp -d)
  sed "s|=/usr/bin/|=$bin/|" "$unit" >"$scratch/pelu-feedserver.service"
  mkdir -m 700 "$scratch/run"
  XDG_RUNTIME_DIR=$scratch/run systemd-analyze verify --man=no --user \
    "$scratch/pelu-feedserver.service" || fail "systemd-analyze verify $unit"
  sed "s|=/usr/bin/|=$bin/|" "$template" >"$scratch/pelu-feedserver@8801.service"
  systemd-analyze verify --man=no "$scratch/pelu-feedserver@8801.service" ||
    fail "systemd-analyze verify $template"
  rm -rf "$scratch"
fi

# ---- Programs -----------------------------------------------------------------
version=$("$bin/pelu" --version) || fail "pelu --version failed"
echo "installed: $version"
[[ $version =~ ^pelu\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "pelu --version said '$version'"
grep -q "<release version=\"${version#pelu }\"" "$share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream release is not $version"
astro=$("$bin/pelu-inspect" astro 42.36 -71.06 4 2011-07-27) || fail "pelu-inspect astro failed"
echo "$astro" | grep -q '"Sunrise"' || fail "pelu-inspect astro said: $astro"
# The feed subcommand loads the program's panels: it too finds share/pelu.
feed=$(QT_QPA_PLATFORM=offscreen "$bin/pelu-inspect" feed "$here/../fixtures/feed/conditions.txt") ||
  fail "pelu-inspect feed failed with the installed support files"
echo "$feed" | grep -q '"stations"' || fail "pelu-inspect feed said: $feed"

# ---- The program on a display -------------------------------------------------------
# The desktop finds the themed icon through XDG_DATA_DIRS, as it does in /usr/share.
export XDG_DATA_DIRS="$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
export PELU_SMOKE_WM_CLASS
PELU_SMOKE_WM_CLASS=$(sed -n 's/^StartupWMClass=//p' "$desktop")
export PELU_SMOKE_THEMED_ICON=1
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"' EXIT
# The smoke test runs a copy of this layout (its service on a free port) and
# fails when the program writes into the copy's share/pelu: an installed
# program's folder is read-only for it.
"$here/../gui/smoke_test.sh" "$bin" "$shot"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package, unpacks it into a scratch root (dpkg -x), checks the desktop files
# with the freedesktop validators and the file association, and starts the installed program
# offscreen, by its desktop entry's command, with a file.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log"; fail "cpack could not make the package"; }
deb=$(ls "$scratch"/pkg/*.deb)
echo "package: $(basename "$deb") ($(du -h "$deb" | cut -f1))"

# The dependencies come from dpkg-shlibdeps: the libraries the program links.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libqt6core6 libqt6widgets6 libqt6webenginewidgets6 libqscintilla2-qt6; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib"
done

root=$scratch/root
dpkg -x "$deb" "$root"
usr=$root/usr
for f in bin/pennimore \
         share/pennimore/config/SpecChar.txt share/pennimore/Templates/blank.htm \
         share/pennimore/help/pennimore.html \
         share/applications/org.pennimore.Pennimore.desktop \
         share/mime/packages/pennimore.xml \
         share/metainfo/org.pennimore.Pennimore.metainfo.xml \
         share/icons/hicolor/scalable/apps/pennimore.svg \
         share/icons/hicolor/16x16/apps/pennimore.png \
         share/icons/hicolor/256x256/apps/pennimore.png; do
  [ -s "$usr/$f" ] || fail "the package lacks /usr/$f"
done
desktop=$usr/share/applications/org.pennimore.Pennimore.desktop
metainfo=$usr/share/metainfo/org.pennimore.Pennimore.metainfo.xml
grep -q '^MimeType=text/html;application/xhtml+xml;text/css;application/x-pennimore-project;$' \
  "$desktop" || fail "desktop entry MimeType"
grep -q '<release version="[0-9]' "$metainfo" || fail "metainfo release entry"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed (scripts/install-deps installs it): not run"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
  echo "appstreamcli not installed (scripts/install-deps installs it): not run"
fi

# The file association, in a scratch XDG data home made of the package's share folder.
if command -v update-mime-database >/dev/null && command -v update-desktop-database >/dev/null \
   && command -v xdg-mime >/dev/null; then
  update-mime-database "$usr/share/mime"
  grep -q ':application/x-pennimore-project:\*\.pmp' "$usr/share/mime/globs2" \
    || fail "*.pmp is not application/x-pennimore-project"
  update-desktop-database "$usr/share/applications"
  default=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION HOME="$scratch/home" \
    XDG_DATA_HOME="$usr/share" XDG_DATA_DIRS="$usr/share" XDG_CONFIG_HOME="$scratch/home/.config" \
    xdg-mime query default application/x-pennimore-project)
  [ "$default" = org.pennimore.Pennimore.desktop ] \
    || fail "default program for projects: '$default'"
  echo "xdg-mime: application/x-pennimore-project opens with $default"
else
  echo "shared-mime-info, desktop-file-utils or xdg-utils missing: association not checked"
fi

# What the package put under the prefix, before the program runs (the listing of dpkg -x,
# which is what dpkg removes again).
( cd "$root" && find . -mindepth 1 -printf '%p %s %T@\n' | sort ) >"$scratch/before.txt"

# The installed program, started with the desktop entry's command line and a spaced file.
mkdir -p "$scratch/home" "$scratch/run" "$scratch/work"
chmod 700 "$scratch/run"
page="$scratch/work/first page.htm"
printf '<p>installed</p>\n' >"$page"
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1)
read -r -a command <<<"${exec_line% %F}"
[ "${command[0]}" = pennimore ] || fail "Exec does not start pennimore: $exec_line"
command[0]=$usr/bin/pennimore
"${command[0]}" --version | grep -q '^Pennimore ' || fail "--version"
(cd "$scratch/work" && exec env HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" \
   XDG_CONFIG_HOME="$scratch/home/.config" QT_QPA_PLATFORM=offscreen \
   "${command[@]}" "first page.htm" >"$scratch/run.log" 2>&1) &
pid=$!
opened=
for _ in $(seq 300); do
  if grep -rqs --include=pmop.ini -F "0=$page" "$usr/share/pennimore/profiles" \
       "$scratch/home/.config"; then
    opened=1
    break
  fi
  kill -0 "$pid" 2>/dev/null || { cat "$scratch/run.log"; fail "the installed program ended"; }
  sleep 0.1
done
[ -n "$opened" ] || { cat "$scratch/run.log"; fail "the installed program did not open the file"; }
kill -0 "$pid" || fail "the installed program ended"
echo "the installed program opened '$page'"
# Run as root too, the installed program keeps its profile in the configuration folder and
# writes nothing under the prefix, so removing the package leaves no file behind.
[ -s "$scratch/home/.config/pennimore/pmop.ini" ] || fail "no profile in \$XDG_CONFIG_HOME/pennimore"
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=
( cd "$root" && find . -mindepth 1 -printf '%p %s %T@\n' | sort ) >"$scratch/after.txt"
diff -u "$scratch/before.txt" "$scratch/after.txt" \
  || fail "the installed program wrote under the install prefix"
echo "nothing written under the install prefix"

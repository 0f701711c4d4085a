#!/usr/bin/env bash
# `cmake --install` into a scratch folder holds everything a desktop needs, the
# validators accept the menu entry and the metadata, and the installed program, given
# nothing but that folder, finds its assets and reaches the home screen.
# Usage: install_tree.sh <count-along> <source root>
set -u
program=$1
build=$(dirname "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr > "$work/install.log" 2>&1 || {
  cat "$work/install.log"; fail "cmake --install"; }
root="$work/root/usr"
for f in bin/count-along \
         share/count-along/assets/json/en.json share/count-along/assets/json/ru.json \
         share/count-along/assets/medium/menu/background.png share/count-along/assets/small/menu/background.png \
         share/applications/org.countalong.CountAlong.desktop \
         share/metainfo/org.countalong.CountAlong.metainfo.xml \
         share/icons/hicolor/scalable/apps/count-along.svg \
         share/icons/hicolor/16x16/apps/count-along.png share/icons/hicolor/32x32/apps/count-along.png \
         share/icons/hicolor/48x48/apps/count-along.png share/icons/hicolor/64x64/apps/count-along.png \
         share/icons/hicolor/128x128/apps/count-along.png share/icons/hicolor/256x256/apps/count-along.png \
         share/icons/hicolor/512x512/apps/count-along.png \
         share/man/man6/count-along.6.gz \
         share/count-along/screenshots/menu.png share/count-along/screenshots/game.png \
         share/doc/count-along/copyright share/doc/count-along/changelog.gz share/doc/count-along/README \
         share/doc/count-along-data/copyright share/doc/count-along-data/changelog.gz; do
  [ -s "$root/$f" ] || fail "not installed: $f"
done

desktop-file-validate "$root/share/applications/org.countalong.CountAlong.desktop" > "$work/desktop.log" 2>&1 || {
  cat "$work/desktop.log"; fail "desktop-file-validate"; }
# One main category, so a menu lists the game once.
grep -q '^Categories=Education;Math;$' "$root/share/applications/org.countalong.CountAlong.desktop" ||
  fail "the menu entry's categories"
# The window's class is the program's name, as the entry says, so a dock groups them.
grep -q "^StartupWMClass=$(basename "$program")\$" "$root/share/applications/org.countalong.CountAlong.desktop" ||
  fail "the menu entry's StartupWMClass is not the program's window class"
grep -q '^Name\[ru\]=' "$root/share/applications/org.countalong.CountAlong.desktop" || fail "no Russian name"
appstreamcli validate --no-net "$root/share/metainfo/org.countalong.CountAlong.metainfo.xml" > "$work/as.log" 2>&1 || {
  cat "$work/as.log"; fail "appstreamcli validate"; }
zcat "$root/share/man/man6/count-along.6.gz" | grep -q -- 'fullscreen' || fail "the man page misses --fullscreen"
for variable in XDG_DATA_HOME LANGUAGE LC_ALL LANG COUNT_ALONG_SHELF_ICON_URL COUNT_ALONG_SHELF_SITE_URL SDL_RENDER_DRIVER; do
  zcat "$root/share/man/man6/count-along.6.gz" | grep -q -- "$variable" || fail "the man page misses $variable"
done

# Every flag --help names is in the man page.
for flag in $("$program" --help | grep -o -- '--[a-z-]*' | sort -u); do
  zcat "$root/share/man/man6/count-along.6.gz" | sed 's/\\-/-/g' | grep -q -- "$flag" || fail "the man page misses $flag"
done

# The installed program alone: no environment points it anywhere.
printf '4 tree %s\n4.1 quit\n' "$work/menu.json" > "$work/menu.script"
env -u COUNT_ALONG_ASSETS XDG_DATA_HOME="$work/home" SDL_AUDIODRIVER=dummy \
  "$root/bin/count-along" --headless --script "$work/menu.script" > "$work/run.log" 2>&1 || {
  cat "$work/run.log"; fail "the installed program did not run"; }
grep -q '"MenuLayer"' "$work/menu.json" 2>/dev/null || fail "the installed program did not reach the home screen"
"$root/bin/count-along" --version | grep -q '^count-along [0-9]' || fail "--version"
[ "$failures" -eq 0 ]

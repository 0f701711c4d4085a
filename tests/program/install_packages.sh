#!/usr/bin/env bash
# The Debian packages cpack makes. The program's package depends on count-along-data at
# exactly its own version; the data package is for every architecture and holds the whole
# asset tree, the program's none of it, and between them they hold what `cmake --install`
# installs, each file once. The shipped program is stripped and count-along-dbgsym holds
# its symbols under its build id. Unpacked into an empty root, the two packages give a
# program that starts from there alone and draws the home screen as the built one does.
# Usage: install_packages.sh <count-along> <source root>
set -u
program=$1
source_root=$2
build=$(dirname "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$build" && cpack -G DEB -B "$work/out") > "$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
program_deb=$(ls "$work"/out/count-along_*.deb)
data_deb=$(ls "$work"/out/count-along-data_*.deb)
symbols_deb=$(ls "$work"/out/count-along-dbgsym_*.ddeb)
[ -f "$program_deb" ] && [ -f "$data_deb" ] && [ -f "$symbols_deb" ] || {
  ls "$work/out"; echo "FAIL: the three packages were not all made"; exit 1; }

field() { dpkg-deb --field "$1" "$2"; }
# Does the package's field $2 list the relation $3?
relates() { field "$1" "$2" | tr ',' '\n' | sed 's/^ *//' | grep -qxF "$3"; }
version=$(field "$program_deb" Version)
relates "$program_deb" Depends "count-along-data (= $version)" ||
  fail "count-along does not depend on count-along-data (= $version): $(field "$program_deb" Depends)"
relates "$symbols_deb" Depends "count-along (= $version)" ||
  fail "count-along-dbgsym does not depend on count-along (= $version)"
for package in "$data_deb all" "$program_deb $(dpkg --print-architecture)" "$symbols_deb $(dpkg --print-architecture)"; do
  set -- $package
  [ "$(field "$1" Architecture)" = "$2" ] || fail "$(basename "$1") is not Architecture: $2"
  [ "$(field "$1" Version)" = "$version" ] || fail "$(basename "$1") is not version $version"
done

files() { dpkg-deb --fsys-tarfile "$1" | tar -t | grep -v '/$' | sed 's|^\./||' | sort; }
files "$program_deb" > "$work/program.files"
files "$data_deb" > "$work/data.files"
grep '^usr/share/count-along/' "$work/program.files" && fail "count-along holds files of count-along-data"
(cd "$source_root/assets" && find . -type f | sed 's|^\./|usr/share/count-along/assets/|' | sort) > "$work/assets.files"
grep '^usr/share/count-along/assets/' "$work/data.files" | diff "$work/assets.files" - ||
  fail "count-along-data does not hold exactly the asset tree"
# An install rule of neither package would be installed and shipped by none.
DESTDIR="$work/installed" cmake --install "$build" --prefix /usr > "$work/install.log" 2>&1 || {
  cat "$work/install.log"; fail "cmake --install"; }
(cd "$work/installed" && find . ! -type d | sed 's|^\./||' | sort) > "$work/installed.files"
sort "$work/program.files" "$work/data.files" | diff "$work/installed.files" - ||
  fail "the two packages do not hold what the install does, each file once"

# The symbols: gone from the shipped program, in the debug package under its build id.
dpkg-deb -x "$program_deb" "$work/root"
dpkg-deb -x "$data_deb" "$work/root"
dpkg-deb -x "$symbols_deb" "$work/symbols"
shipped="$work/root/usr/bin/count-along"
readelf -S "$shipped" | grep -qE '\.symtab|\.debug_info|\.comment' && fail "the shipped program is not stripped"
build_id=$(readelf -n "$shipped" | sed -n 's/.*Build ID: *//p')
debug_file="$work/symbols/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"
if [ -z "$build_id" ] || [ ! -f "$debug_file" ]; then
  fail "count-along-dbgsym has no symbols for build id '$build_id'"
else
  readelf -S "$debug_file" | grep -q '\.debug_info' || fail "the debug file holds no debugging information"
  readelf -n "$debug_file" | grep -qF "$build_id" || fail "the debug file is of another build"
fi

# The unpacked root alone, and the built program, draw the same home screen.
printf '4 shot %s\n4 tree %s\n4.1 quit\n' "$work/packaged.png" "$work/packaged.json" > "$work/packaged.script"
printf '4 shot %s\n4.1 quit\n' "$work/built.png" > "$work/built.script"
for run in packaged:"$shipped" built:"$program"; do
  env -u COUNT_ALONG_ASSETS XDG_DATA_HOME="$work/home-${run%%:*}" SDL_AUDIODRIVER=dummy "${run#*:}" \
    --headless --lang en --size 1280x720 --epoch 1000000 --script "$work/${run%%:*}.script" > "$work/run.log" 2>&1 || {
    cat "$work/run.log"; fail "the ${run%%:*} program did not run"; }
done
grep -q '"MenuLayer"' "$work/packaged.json" 2>/dev/null || fail "the packaged program did not reach the home screen"
cmp -s "$work/packaged.png" "$work/built.png" || fail "the packaged program draws the home screen unlike the built one"
[ "$failures" -eq 0 ]

#!/usr/bin/env bash
# The asset pipeline on a tiny source tree of its own: a good tree builds, rebuilds nothing and
# checks clean; every kind of bad source or tampered output fails with a message naming the file.
# Usage: asset_regenerate_errors.sh <count-along> <source root>
set -uo pipefail
src="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

root="$work/root"
mkdir -p "$root/tools/voices" "$root/tools/art/svg/things"
cp -r "$src/tools/build_assets.py" "$src/tools/assetgen" "$src/tools/tables" "$src/tools/licences" "$root/tools/"
cp "$src/tools/voices/stress.tsv" "$root/tools/voices/"
printf 'numbers/number_7.mp3\t7\t7\nsigns/plus.mp3\tplus\tплюс\n' > "$root/tools/voices/texts.tsv"
cat > "$root/tools/art/svg/things/ball.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60px"><circle cx="50" cy="30" r="25" fill="#e63"/></svg>
SVG
build() { /usr/bin/python3 "$root/tools/build_assets.py" --root "$root" "$@" >"$work/out.txt" 2>&1 </dev/null; }

# expect_error <what> <text the message must hold> <build args...>
expect_error() {
  local what="$1" needle="$2"; shift 2
  if build "$@"; then fail "$what: the build succeeded"; return; fi
  grep -qF -- "$needle" "$work/out.txt" || { fail "$what: no '$needle' in:"; cat "$work/out.txt"; }
}

# A good tree.
build || { fail "good tree:"; cat "$work/out.txt"; }
for f in json/en.json json/ru.json medium/things/ball.png small/things/ball.png sounds/en/numbers/number_7.mp3 \
         sounds/ru/signs/plus.mp3 medium/font/font.fnt small/font/common_48/font.png licences/README.md; do
  [ -s "$root/assets/$f" ] || fail "good tree: assets/$f missing or empty"
done
size=$(/usr/bin/python3 -c "from PIL import Image; print('%dx%d' % Image.open('$root/assets/small/things/ball.png').size)")
[ "$size" = "63x38" ] || fail "small picture is $size, expected 63x38"
build && grep -q " 0 written, 0 removed" "$work/out.txt" || { fail "second build rewrote files:"; cat "$work/out.txt"; }
build --check || { fail "check of a fresh tree:"; cat "$work/out.txt"; }

# Tampered outputs: each kind of difference is listed.
cp "$root/assets/sounds/en/signs/plus.mp3" "$work/plus.mp3"
printf 'x' >> "$root/assets/sounds/en/signs/plus.mp3"
rm "$root/assets/small/things/ball.png"
echo stray > "$root/assets/medium/things/stray.png"
expect_error "tampered tree" "differs: sounds/en/signs/plus.mp3" --check
grep -qF "missing: small/things/ball.png" "$work/out.txt" || fail "a removed picture is not listed"
grep -qF "extra: medium/things/stray.png" "$work/out.txt" || fail "a stray file is not listed"
build || fail "rebuilding a tampered tree"
build --check || { fail "check after rebuilding:"; cat "$work/out.txt"; }

# Bad sources.
good_svg=$(cat "$root/tools/art/svg/things/ball.svg")
echo '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"></svg>' > "$root/tools/art/svg/things/ball.svg"
expect_error "transparent picture" "tools/art/svg/things/ball.svg" --only pictures
grep -qF "transparent" "$work/out.txt" || fail "transparent picture: the reason is not said"
echo '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>' > "$root/tools/art/svg/things/ball.svg"
expect_error "picture without a size" "tools/art/svg/things/ball.svg: the root needs width" --only pictures
echo '<svg width="10" height="10"' > "$root/tools/art/svg/things/ball.svg"
expect_error "broken SVG" "tools/art/svg/things/ball.svg: not a valid SVG" --only pictures
echo "$good_svg" > "$root/tools/art/svg/things/ball.svg"

games="$root/tools/tables/games.tsv"
cp "$games" "$work/games.tsv"
sed -i 's/\tFIND_THE_PAIR\tFind the pairs\t/\tFIND_THE_PAIR\tFind the pairs ☃\t/' "$games"
expect_error "character missing from the font" "json/en.json: character '☃' (U+2603)" --only fonts
cp "$work/games.tsv" "$games"
sed -i 's/\tMOVE_ITEMS\t\([^\t]*\)\t/\tMOVE_ITEMS\t\1, \1\t/' "$games"
expect_error "caption too wide" "json/en.json: a line of MOVE_ITEMS is" --only fonts
grep -v 'MOVE_ITEMS' "$work/games.tsv" > "$games"
expect_error "missing key" "key MOVE_ITEMS is missing" --only tables
sed 's/\tFIND_THE_PAIR\tFind the pairs\t/\t-\tFind the pairs\t/' "$work/games.tsv" > "$games"
expect_error "caption without a key" "games.tsv:" --only tables
cp "$work/games.tsv" "$games"

printf 'numbers/number_7.mp3\t7\n' > "$root/tools/voices/texts.tsv"
expect_error "short row of texts" "texts.tsv:1: expected a sound path" --only voices
printf 'signs/dot.mp3\t...\t...\n' > "$root/tools/voices/texts.tsv"
expect_error "a text that says nothing" "/signs/dot.mp3" --only voices
printf 'numbers/number_7.mp3\t7\t7\nsigns/plus.mp3\tplus\tплюс\n' > "$root/tools/voices/texts.tsv"

# Voices that are made but do not serve a child: each fails naming its file and the reason.
# name | row of texts.tsv | a line of the stress dictionary to change (old>new) | text of the message
dictionary="$root/tools/voices/stress.tsv"
cp "$dictionary" "$work/stress.tsv"
while IFS='|' read -r what row change needle; do
  printf 'numbers/number_7.mp3\t7\t7\n%b\n' "$row" > "$root/tools/voices/texts.tsv"
  cp "$work/stress.tsv" "$dictionary"
  [ -n "$change" ] && sed -i "s/^${change%%>*}\$/${change#*>}/" "$dictionary"
  expect_error "$what" "$needle" --only voices
done <<'CASES'
a word missing from the stress dictionary|signs/plus.mp3\tplus\tплюсик||sounds/ru/signs/plus.mp3: 'плюсик' is not in the stress dictionary
stress other than the dictionary's|signs/minus.mp3\tminus\tминус|м+инус>мин+ус|sounds/ru/signs/minus.mp3: 'минус' is stressed on syllable 1
a dictionary word without its stress|signs/minus.mp3\tminus\tминус|м+инус>минус|stress.tsv:
a praise that runs into the next task|phrases/correct/super.mp3\tSuper, super, super, super!\tСупер!||sounds/en/phrases/correct/super.mp3: the praise is
a sign longer than its beat of an example|signs/less_than.mp3\tis less than, or less than that\tменьше чем||sounds/en/signs/less_than.mp3: the sign is
a number the recogniser hears as another|numbers/number_8.mp3\tseventy\t8||sounds/en/numbers/number_8.mp3: heard as 'seventy'
CASES
cp "$work/stress.tsv" "$dictionary"
printf 'numbers/number_7.mp3\t7\t7\nsigns/plus.mp3\tplus\tплюс\n' > "$root/tools/voices/texts.tsv"

# Trace the digit: the generator proves that every target of the game's table lies on its
# digit's strokes, and refuses a table with a target off them.
mkdir -p "$root/games"
mkdir -p "$root/tools/art/lib"
cp "$src/tools/art/game_draw_digit.py" "$root/tools/art/"
cp "$src/tools/art/lib/game_svg.py" "$root/tools/art/lib/"
cp "$src/games/DrawDigitTargets.cpp" "$root/games/"
build --only pictures || { fail "digit pictures:"; cat "$work/out.txt"; }
[ -s "$root/assets/small/games/drawDigit/00_number_white.png" ] || fail "digit pictures were not made"
sed -i 's|{{1, 15.5f}, {12.5f, 0}|{{5, 5}, {12.5f, 0}|' "$root/games/DrawDigitTargets.cpp"
expect_error "a target off its digit" "digit 1: target (5, 5) lies" --only pictures
cp "$src/games/DrawDigitTargets.cpp" "$root/games/"

PATH=/nonexistent /usr/bin/python3 "$root/tools/build_assets.py" --root "$root" --only voices >"$work/out.txt" 2>&1 \
  && fail "a build without festival succeeded"
grep -qF "missing tool(s): festival" "$work/out.txt" || { fail "missing festival is not named:"; cat "$work/out.txt"; }

# A Python module the generators need is missing: one line names it and its package.
mkdir -p "$work/without/PIL"
echo "raise ModuleNotFoundError(name='PIL')" > "$work/without/PIL/__init__.py"
PYTHONPATH="$work/without" /usr/bin/python3 "$root/tools/build_assets.py" --root "$root" >"$work/out.txt" 2>&1 \
  && fail "a build without PIL succeeded"
grep -qxF "build_assets: error: the Python module PIL is missing (Debian package python3-pil; scripts/install-deps.sh installs it)" \
  "$work/out.txt" || { fail "missing PIL is not named in one line:"; cat "$work/out.txt"; }

[ "$failures" -eq 0 ] && echo "asset pipeline errors: all cases behave" || exit 1

#!/usr/bin/env bash
# Installs the Debian packages the project needs, skipping those already present.
#   install-deps.sh build   - to build and play
#   install-deps.sh test    - to build, run every test, regenerate the assets and package
#   install-deps.sh web     - to build the browser page (scripts/web.sh)
# What apt-get says goes to a log file; one line says what is installed.
set -euo pipefail

build_packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  rapidjson-dev libcurl4-openssl-dev libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  libwebkit2gtk-4.1-0)  # the apps shelf's page view, opened at run time
tool_packages=(festival festvox-ru flite sox libsox-fmt-mp3 lame ffmpeg pocketsphinx
  pocketsphinx-en-us librsvg2-bin python3 python3-pil python3-fonttools fonts-sil-andika xvfb
  xdotool imagemagick desktop-file-utils appstream lintian dpkg-dev file
  clang-14 libclang-rt-14-dev)  # the fuzzers: libFuzzer and the sanitizers' runtimes

# Debian's emscripten, the parser its JavaScript optimiser needs, and the host's JSON headers.
web_packages=(cmake make python3 rapidjson-dev emscripten node-acorn)

wanted=("${build_packages[@]}")
if [ "${1:-build}" = test ]; then wanted+=("${tool_packages[@]}"); fi
# The browser tests drive Debian's chromium from Node.js: Debian's Node.js and npm unless
# another Node.js is installed already.
if [ "${1:-build}" = test ]; then
  wanted+=(chromium)
  command -v node > /dev/null || wanted+=(nodejs)
  command -v npm > /dev/null || wanted+=(npm)
fi
if [ "${1:-build}" = web ]; then wanted=("${web_packages[@]}"); fi

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

log="${TMPDIR:-/tmp}/count-along-install-deps.log"
echo "Installing ${#missing[@]} Debian package(s): ${missing[*]} (log: $log)"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
# Another installer may hold the package lock for a while: wait for it rather than fail.
if ! { "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq &&
       DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}"
     } > "$log" 2>&1; then
  echo "install-deps: installing the packages failed; the last lines of $log:" >&2
  tail -n 15 "$log" >&2
  exit 1
fi

#!/usr/bin/env bash
# Builds the browser page into build-web/site (page, script, wasm, assets, manifest,
# service worker) with Debian's emscripten; --serve [PORT] then serves it on 127.0.0.1.
#
# emscripten's SDL2, SDL2_image, libpng and zlib ports download their sources on first use.
# Where a folder of those archives sits above the project (shared/web/ports, or
# $COUNT_ALONG_WEB_PORTS), they are taken from there; otherwise emcc fetches them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/run-logged.sh

serve=false
port=8080
while [ $# -gt 0 ]; do
  case $1 in
    --serve) serve=true
             if [ $# -gt 1 ] && [[ $2 =~ ^[0-9]+$ ]]; then port=$2; shift; fi ;;
    -h|--help) echo "usage: scripts/web.sh [--serve [PORT]]"; exit 0 ;;
    *) echo "web.sh: unknown argument '$1' (try --help)" >&2; exit 2 ;;
  esac
  shift
done

scripts/install-deps.sh web
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
out=build-web
em=$root/$out/emscripten

# Debian's configuration freezes emscripten's cache, where ports are built: a writable
# copy of the configuration and the cache (the prebuilt libc and friends) lifts that.
mkdir -p "$em"
if [ ! -f "$em/cache.stamp" ]; then
  run_logged "Preparing emscripten's cache" "$out/logs/cache.log" bash -c "
    rm -rf '$em/cache' && cp -r /usr/share/emscripten/cache '$em/cache' && touch '$em/cache.stamp'"
fi
mkdir -p "$em/ports"
sed -e 's/^FROZEN_CACHE = .*/FROZEN_CACHE = False/' /usr/share/emscripten/.emscripten > "$em/config"
printf "\nCACHE = '%s'\nPORTS = '%s'\n" "$em/cache" "$em/ports" >> "$em/config"
export EM_CONFIG=$em/config
# The JavaScript optimiser needs acorn, which Debian keeps where Node does not look.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The archives: $COUNT_ALONG_WEB_PORTS, else shared/web/ports in the nearest folder above the
# project that has one (../shared beside a checkout, ../../shared beside a worktree).
ports=${COUNT_ALONG_WEB_PORTS:-}
if [ -z "$ports" ]; then
  up=$(dirname "$root")
  while [ "$up" != / ] && [ ! -d "$up/shared/web/ports" ]; do up=$(dirname "$up"); done
  ports=$up/shared/web/ports
fi
if [ -d "$ports" ]; then
  echo "Taking the ports' sources from $ports"
  # SDL2 takes a local folder; the others take a folder already unpacked where the port
  # looks, marked with the address it would have fetched.
  local_port() {  # NAME ARCHIVE FOLDER URL
    if [ ! -f "$em/ports/$1/.emscripten_url" ] || [ "$(cat "$em/ports/$1/.emscripten_url")" != "$4" ]; then
      rm -rf "$em/ports/$1" && mkdir -p "$em/ports/$1"
      tar xzf "$ports/$2" -C "$em/ports/$1"
      printf '%s' "$4" > "$em/ports/$1/.emscripten_url"
    fi
  }
  if [ ! -d "$em/local/SDL-release-2.0.20" ]; then
    mkdir -p "$em/local" && tar xzf "$ports/SDL-release-2.0.20.tar.gz" -C "$em/local"
  fi
  export EMCC_LOCAL_PORTS="sdl2=$em/local/SDL-release-2.0.20"
  local_port zlib zlib-1.2.11.tar.gz zlib-1.2.11 \
    https://storage.googleapis.com/webassembly/emscripten-ports/zlib-1.2.11.zip
  local_port libpng libpng-1.6.37.tar.gz libpng-1.6.37 \
    https://storage.googleapis.com/webassembly/emscripten-ports/libpng-1.6.37.tar.gz
  local_port sdl2_image SDL2_image-version_4.tar.gz SDL2_image-version_4 \
    https://github.com/emscripten-ports/SDL2_image/archive/version_4.zip
fi

run_logged "Configuring the browser build" "$out/logs/configure.log" \
  emcmake cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=MinSizeRel -DCOUNT_ALONG_BENCH=OFF
run_logged "Building the page" "$out/logs/build.log" cmake --build "$out" -j"$jobs"
echo "The site is in $out/site"

if $serve; then
  echo "Serving $out/site on http://127.0.0.1:$port/"
  exec python3 scripts/web-serve.py --port "$port" "$out/site"
fi

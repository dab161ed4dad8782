#!/usr/bin/env bash
# Installs the Debian packages that are missing for the given purposes: game, tests, checks, fuzz.
set -euo pipefail

declare -A packages=(
  [game]="g++ cmake ninja-build pkg-config libsdl2-dev libx11-dev libxcb1-dev libxcb-shm0-dev libpango1.0-dev libcairo2-dev librsvg2-dev libopenal-dev
          libsndfile1-dev libsqlite3-dev libcurl4-openssl-dev libpugixml-dev libfmt-dev ca-certificates
          fonts-inter fonts-jetbrains-mono fonts-noto-core fonts-wqy-microhei iso-flags-svg"
  [tests]="libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev"
  [checks]="git clang-format xvfb xauth xdotool sqlite3 desktop-file-utils appstream"
  [fuzz]="clang-16 libclang-rt-16-dev llvm-16"
)

wanted=()
for purpose in "$@"; do
  read -ra names <<<"${packages[$purpose]//$'\n'/ }"
  wanted+=("${names[@]}")
done

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "This system has no apt. Gridwright needs what Debian calls: ${wanted[*]}" >&2
  exit 0
fi

missing=()
for name in "${wanted[@]}"; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null) == installed ]] || missing+=("$name")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the project needs. Idempotent: asks dpkg first and only calls
# apt-get (with one `apt-get update`) when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev lld git
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev liblua5.1-0-dev
  libsdl2-dev libgl-dev libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libopenal-dev libmpg123-dev
  libjpeg62-turbo-dev libpng-dev libfreetype-dev libfontconfig-dev fonts-nanum
  fonts-dejavu-extra
  xvfb xauth imagemagick time
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "install-deps: installing ${missing[*]}" >&2
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are here: installs them when it can,
# otherwise prints the one apt-get line to run and fails.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config make
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev libsodium-dev zlib1g-dev libzstd-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev lld
  fonts-dotgothic16 python3 xvfb xauth clang-format git)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  [ "${ZEPH_APT_UPDATED:-0}" = 1 ] || DEBIAN_FRONTEND=noninteractive apt-get update
  DEBIAN_FRONTEND=noninteractive $line
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  sudo -n apt-get update && sudo -n DEBIAN_FRONTEND=noninteractive $line
else
  echo "Missing packages. Run:  sudo $line" >&2
  exit 1
fi

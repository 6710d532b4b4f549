#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need,
# but only those that are missing, so a prepared machine is left alone.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic
  xvfb xdotool x11-utils
  # The scenario table on the Qt window: pasting (xclip) and reading the
  # window's focus and texts over the accessibility bus.
  xclip dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
  dpkg-dev file lintian desktop-file-utils appstream
  # The Windows build: cross compiler, and Wine to run its tests.
  g++-mingw-w64-x86-64-posix wine wine64 imagemagick
  # The arm64 build: cross compiler, qemu-user to run its tests, and Debian's
  # arm64 libpng (with zlib) for the renderer, installed beside the host's.
  g++-aarch64-linux-gnu qemu-user libpng-dev:arm64
  # The web page: emscripten for WebAssembly, Node.js to run its tests, and
  # Chromium, headless, for the page's end-to-end tests.
  emscripten nodejs chromium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
# Packages of another architecture (name:arm64) come through multiarch: dpkg
# must know that architecture before apt looks for them.
for p in "${missing[@]}"; do
  arch=${p##*:}
  if [ "$arch" != "$p" ] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
  fi
done
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"

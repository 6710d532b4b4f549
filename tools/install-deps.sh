#!/usr/bin/env bash
# Installs the Debian 12 packages one job needs, but only those that are
# missing, so a prepared machine is left alone.
#
# Usage: tools/install-deps.sh SET…
#   run      build the window and start it (./run.sh)
#   package  the Debian package, the Windows zip and the web page's zip
#            (./package.sh), and the checks on the Debian package
#   test     every test stage (./test.sh)
# Every set holds what building and running the window needs; the tests hold
# the packaging set too, as the default stage builds and checks the package.
set -euo pipefail

usage() {
  echo "usage: $0 run|test|package…" >&2
  exit 2
}

# Building the window and the renderer, and running the window.
run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  # The screen's size in device pixels, asked of the X server itself.
  libxcb1-dev
  # The renderer's PNG writer: stb_image_write, a header compiled into it,
  # for every build alike (Linux, Windows, arm64).
  libstb-dev
  # The window's Japanese face, found by name at run time.
  fonts-ipafont-gothic
  # The font configuration the window loads before Qt would.
  libfontconfig-dev
)

package_packages=(
  # The Debian package: Debian's build flags and dpkg-shlibdeps (dpkg-dev),
  # CPack's look at each file (file), and the checks on the package.
  dpkg-dev file lintian desktop-file-utils appstream
  # The Windows zip: the MinGW-w64 cross compiler and its strip.
  g++-mingw-w64-x86-64-posix
  # The web page's zip: emscripten, which runs on Node.js.
  emscripten nodejs
)

test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils
  # The scenario table on the Qt window: pasting (xclip) and reading the
  # window's focus and texts over the accessibility bus.
  xclip dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
  # The Windows build's tests run under Wine; screenshots of its window.
  wine wine64 imagemagick
  # The arm64 build: cross compiler and qemu-user to run its tests.
  g++-aarch64-linux-gnu qemu-user
  # The web page's end-to-end tests, in Chromium and in Firefox, headless.
  chromium firefox-esr
)

[ $# -gt 0 ] || usage
packages=("${run_packages[@]}")
for set in "$@"; do
  case $set in
    run) ;;
    package) packages+=("${package_packages[@]}") ;;
    test) packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
    *) echo "unknown set: $set" >&2; usage ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    # A set named twice, or sets that share a package, ask for it once.
    [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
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

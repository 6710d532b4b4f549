#!/usr/bin/env bash
# Installs what is missing (tools/install-deps.sh's packaging set), makes a
# release build in its own folder and writes every package into dist/: the
# Debian package and, where those builds are set up, the Windows zip and the
# web page's zip.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh package

# Debian's own optimisation and hardening flags, as its packages are built,
# with every hardening option on.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

build=build-release
# The release preset (CMakePresets.json) builds into $build.
cmake --preset release -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build --preset release -j "$(nproc)"

rm -rf "$build/packages"
cpack --config "$build/CPackConfig.cmake" -B "$build/packages"
mkdir -p dist
cp "$build"/packages/*.deb dist/
echo "wrote dist/$(basename "$build"/packages/*.deb)"

if [ -x tools/package-windows.sh ]; then
  tools/package-windows.sh
fi
if [ -x tools/package-web.sh ]; then
  tools/package-web.sh
fi

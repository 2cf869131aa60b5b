#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, if any is missing.
# Run (not sourced) by the other scripts, so that its shell options stay its own.
set -euo pipefail

ACOUSTICS_PACKAGES=(
  cmake g++ make pkg-config
  qtbase5-dev libqcustomplot-dev libasound2-dev
  fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth openbox valgrind
  x11-utils xdotool imagemagick qt5ct
)

missing=()
for package in "${ACOUSTICS_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    # A Debian installed with a root password has no sudo.
    if ! command -v sudo >/dev/null; then
      echo "Packages are missing and there is no sudo; as root, run: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

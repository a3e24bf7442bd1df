#!/usr/bin/env bash
# Installs the build tools this machine lacks, with apt-get (Debian, Ubuntu): cmake,
# g++ and libgtest-dev (GoogleTest). It says what it installs; as root it runs apt-get
# itself, otherwise through sudo. Not root and without sudo, it names the packages to
# install and fails. With all three present it does nothing.
set -e
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
[ -e /usr/lib/x86_64-linux-gnu/cmake/GTest ] || [ -e /usr/lib/cmake/GTest ] || \
  ls /usr/lib/*/cmake/GTest >/dev/null 2>&1 || need+=(libgtest-dev)
[ ${#need[@]} -gt 0 ] || exit 0
SUDO=
if [ "$(id -u)" != 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "deps.sh: missing ${need[*]}; not root and no sudo to install them: install these packages, then run again:" >&2
    echo "  apt-get install ${need[*]}" >&2
    exit 1
  fi
  SUDO=sudo
fi
echo "deps.sh: installing ${need[*]} with ${SUDO:+sudo }apt-get" >&2
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${need[@]}"

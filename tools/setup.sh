#!/bin/sh
# Installs every Debian package that building, running and testing need,
# and generates the Czech locale used by the locale tests.
# Does nothing when everything is in place already.
set -eu

PACKAGES="g++ make cmake pkg-config libwxgtk3.2-dev libarmadillo-dev libgtest-dev \
xvfb xauth fonts-dejavu-core xdg-utils locales clang libclang-rt-14-dev librsvg2-bin libpng-dev \
libgtk-3-dev libjpeg62-turbo-dev gdb"

SUDO=""
if [ "$(id -u)" != 0 ]; then
    SUDO="sudo"
fi

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $SUDO apt-get update
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi

if ! locale -a 2>/dev/null | grep -qi '^cs_CZ\.utf-\?8$'; then
    echo "Generating the cs_CZ.UTF-8 locale"
    $SUDO sed -i 's/^# *cs_CZ.UTF-8 UTF-8/cs_CZ.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^cs_CZ.UTF-8 UTF-8' /etc/locale.gen || echo 'cs_CZ.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen
fi

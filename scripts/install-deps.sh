#!/usr/bin/env bash
# Installs the Debian packages the build needs, if they are missing.
# Usage: scripts/install-deps.sh [extra packages...]
set -euo pipefail
pakete=(cmake g++ libpcg-cpp-dev libgtest-dev libbenchmark-dev "$@")
fehlend=()
for paket in "${pakete[@]}"; do
  dpkg -s "$paket" >/dev/null 2>&1 || fehlend+=("$paket")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0
als_root=()
[ "$(id -u)" -ne 0 ] && als_root=(sudo)
echo "Installiere: ${fehlend[*]}" >&2
"${als_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq "${fehlend[@]}" >/dev/null

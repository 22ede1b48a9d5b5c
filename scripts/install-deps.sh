#!/usr/bin/env bash
# Installs the Debian packages the build needs, if they are missing.
# Usage: scripts/install-deps.sh [--tests] [extra packages...]
#   --tests  also what only the tests need (the README's test command)
set -euo pipefail
pakete=(cmake g++ libpcg-cpp-dev libgtest-dev libbenchmark-dev zlib1g-dev)
# What only the tests need beyond the build: the browser of the test of the
# forecast page, man and groff for the test of the installed manual page.
test_pakete=(chromium man-db)
for argument in "$@"; do
  case "$argument" in
    --tests) pakete+=("${test_pakete[@]}") ;;
    -*)
      echo "install-deps.sh: unbekannte Option '$argument'" >&2
      exit 2
      ;;
    *) pakete+=("$argument") ;;
  esac
done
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

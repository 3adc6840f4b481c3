#!/usr/bin/env bash
# Installs what is missing, builds Release into ./build and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
rw_install_dependencies
rw_build
exec ./build/reihenwerk "$@"

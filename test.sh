#!/usr/bin/env bash
# Installs what is missing, builds Release into ./build and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
rw_install_dependencies
rw_build
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 600

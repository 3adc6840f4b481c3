#!/usr/bin/env bash
# Builds the core and rwk with ASan and UBSan into ./build-asan and runs their tests there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
rw_install_dependencies
echo "== Tests unter AddressSanitizer und UndefinedBehaviorSanitizer (build-asan) =="
rw_sanitizer_tests

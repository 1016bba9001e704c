#!/usr/bin/env bash
# Runs clang-tidy with the root's .clang-tidy over every source, the tests' included, and fails on any finding.
# Needs clang-tidy-16 and clang-16. Further options go to run-clang-tidy-16, such as -j 3.
set -euo pipefail
cd "$(dirname "$0")/.."

# Configuring alone writes the compilation database; nothing is built.
cmake --preset tidy --log-level=WARNING >/dev/null
run-clang-tidy-16 -p build/tidy -clang-tidy-binary clang-tidy-16 -quiet -j "$(nproc)" "$@" "$PWD/(src|server|tools|tests)/"

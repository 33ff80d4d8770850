#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Soak: the random-use test of the window (tests/robustness) with a much
# longer stream than the test suite runs. Not part of ctest.
#
#   bench/soak.sh [SEED [EVENTS]]
#
# SEED defaults to a fresh random one, EVENTS to 100000. Prints the seed, the
# count and the elapsed time; a failure names the action's index, and
#   KRIVOGRAM_SEED=SEED KRIVOGRAM_EVENTS=<index + 1> KRIVOGRAM_TRACE=1 \
#     QT_QPA_PLATFORM=offscreen build/tests/robustness/tst_random_use
# replays it. The test is built in build/, the folder ./dev uses.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seed=${1:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
events=${2:-100000}

./dev install
cmake -S . -B build -DKRIVOGRAM_BUILD_TESTS=ON >/dev/null
cmake --build build --target tst_random_use -j"${JOBS:-2}" >/dev/null

echo "soak: seed $seed, $events events"
start=$(date +%s%N)
status=0
KRIVOGRAM_SEED=$seed KRIVOGRAM_EVENTS=$events QT_QPA_PLATFORM=offscreen \
  build/tests/robustness/tst_random_use || status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
printf 'soak: seed %s, %s events, %d.%03d s, %s\n' "$seed" "$events" \
  $((elapsed_ms / 1000)) $((elapsed_ms % 1000)) "$([ $status -eq 0 ] && echo passed || echo FAILED)"
exit $status

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the program against a bare Qt Widgets
# window of the same size, both on a private Xvfb.
#   bench/startup.sh [runs]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
./dev install
cmake -S . -B build -DKRIVOGRAM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build -j"$(nproc)" --target krivogram bare_window bench_startup >/dev/null
build/bench/bench_startup build/src/krivogram build/bench/bare_window "${1:-15}"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The instructions one spinner click costs in the real window, per panel,
# against a bare Qt label that changes its number and repaints, counted by
# callgrind in the same run of this script (bench/bench_click.cpp says what
# is measured). Instruction counts do not depend on the machine's load, so
# one run is enough. Both run on a private Xvfb with Qt's xcb platform, as
# the program does on a desktop.
#
#   bench/click_cost.sh
#   KRIVOGRAM_BUILD_DIR=<folder> picks the build folder (default build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${KRIVOGRAM_BUILD_DIR:-build}
goal=12

./dev install valgrind
cmake -S . -B "$build" -DKRIVOGRAM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"${JOBS:-2}" --target bench_click >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Runs bench_click under callgrind; its dumps land in $out/<tag>.<n>.
profile() {  # profile <tag> [argument]
  QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1920x1080x24' \
    valgrind --tool=callgrind --instr-atstart=no --dump-instr=no \
    --callgrind-out-file="$out/$1" "$build/bench/bench_click" "${@:2}" \
    >"$out/$1.log" 2>&1 || { cat "$out/$1.log" >&2; exit 1; }
}
profile bare --bare
profile window

# Each dump names its click in its description and ends with its total.
counts() {  # counts <tag>: "<instructions>\t<name>" per dump, in order
  for dump in $(ls "$out/$1".* 2>/dev/null | grep -v '\.log$' | sort -t. -k2 -n); do
    awk '/^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); name = $0 }
         /^totals: / { total = $2 }
         END { printf "%s\t%s\n", total, name }' "$dump"
  done
}
bare=$(counts bare | head -n1 | cut -f1)
[ -n "$bare" ] || { echo "no profile of the bare label" >&2; exit 1; }

printf '%-28s %14s %8s\n' "one click" "instructions" "× bare"
printf '%-28s %14s %8s\n' "bare label" "$bare" "1.0"
worst=0
while IFS=$'\t' read -r total name; do
  ratio=$(awk -v a="$total" -v b="$bare" 'BEGIN { printf "%.1f", a / b }')
  printf '%-28s %14s %8s\n' "$name" "$total" "$ratio"
  worst=$(awk -v a="$ratio" -v w="$worst" 'BEGIN { print (a > w ? a : w) }')
done < <(counts window)
echo "worst: ${worst}× the bare label (goal: at most ${goal}×)"

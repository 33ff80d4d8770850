#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The instructions one spinner click costs in the real window, per panel,
# against a bare Qt label that changes its number and repaints, counted by
# callgrind in the same run of this script (bench/bench_click.cpp says what
# is measured): at the start scale, with the panel's key-point window open,
# and on the straight line at scale 1. Both run at each scale factor
# (QT_SCALE_FACTOR 1 and 2, on a screen of 1920x1080 device pixels times the
# factor), and each click is set against the label at the same factor.
# Instruction counts do not depend on the machine's load, so one run is
# enough. Both run on a private Xvfb with Qt's xcb platform, as the program
# does on a desktop.
#
#   bench/click_cost.sh [factor...]      default: 1 2
#   KRIVOGRAM_BUILD_DIR=<folder> picks the build folder (default build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${KRIVOGRAM_BUILD_DIR:-build}
factors=("$@")
[ ${#factors[@]} -gt 0 ] || factors=(1 2)
# The goals, in times the bare label: any click at a factor of 1, a click at
# the start scale at 2, a click with the key-point window open.
goal_one=12
goal_scaled=8
goal_key_points=5

./dev install valgrind
cmake -S . -B "$build" -DKRIVOGRAM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"${JOBS:-2}" --target bench_click >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Runs bench_click under callgrind; its dumps land in $out/<tag>.<n>.
profile() {  # profile <tag> <factor> [argument]
  local screen
  screen=$(awk -v f="$2" 'BEGIN { printf "%dx%dx24", 1920 * f, 1080 * f }')
  QT_SCALE_FACTOR=$2 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 $screen" \
    valgrind --tool=callgrind --instr-atstart=no --dump-instr=no \
    --callgrind-out-file="$out/$1" "$build/bench/bench_click" "${@:3}" \
    >"$out/$1.log" 2>&1 || { cat "$out/$1.log" >&2; exit 1; }
}

# Each dump names its click in its description and ends with its total.
counts() {  # counts <tag>: "<instructions>\t<name>" per dump, in order
  for dump in $(ls "$out/$1".* 2>/dev/null | grep -v '\.log$' | awk -F. '{ print $NF "\t" $0 }' | sort -n | cut -f2); do
    awk '/^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); name = $0 }
         /^totals: / { total = $2 }
         END { printf "%s\t%s\n", total, name }' "$dump"
  done
}

worst() {  # worst <ratio> <worst so far>
  awk -v a="$1" -v w="$2" 'BEGIN { print (a > w ? a : w) }'
}

summary=()
for factor in "${factors[@]}"; do
  profile "bare$factor" "$factor" --bare
  profile "window$factor" "$factor"
  bare=$(counts "bare$factor" | head -n1 | cut -f1)
  [ -n "$bare" ] || { echo "no profile of the bare label at factor $factor" >&2; exit 1; }

  echo "scale factor $factor"
  printf '%-40s %14s %8s\n' "one click" "instructions" "× bare"
  printf '%-40s %14s %8s\n' "bare label" "$bare" "1.0"
  closed=0 start=0 keys=0
  while IFS=$'\t' read -r total name; do
    ratio=$(awk -v a="$total" -v b="$bare" 'BEGIN { printf "%.1f", a / b }')
    printf '%-40s %14s %8s\n' "$name" "$total" "$ratio"
    case "$name" in
      *"key points open") keys=$(worst "$ratio" "$keys") ;;
      *", scale 1") closed=$(worst "$ratio" "$closed") ;;
      *) closed=$(worst "$ratio" "$closed"); start=$(worst "$ratio" "$start") ;;
    esac
  done < <(counts "window$factor")
  echo
  if [ "$factor" = 1 ]; then
    summary+=("factor 1: worst click ${closed}× the bare label (goal: at most ${goal_one}×)")
  else
    summary+=("factor $factor: worst click at the start scale ${start}× the bare label (goal: at most ${goal_scaled}×)")
  fi
  summary+=("factor $factor: worst click with the key-point window open ${keys}× (goal: at most ${goal_key_points}×)")
done
printf '%s\n' "${summary[@]}"

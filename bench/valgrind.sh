#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Krivogram under valgrind memcheck, closes its window as a user would
# and prints valgrind's summary. Fails on a definite leak or a memory error
# whose allocating (or faulting) frame is in our own code; losses inside Qt,
# fontconfig and the system libraries are shown in the summary but not held
# against us.
#   bench/valgrind.sh [seconds to run once the window is up, default 5]
#   KRIVOGRAM_BUILD_DIR=<folder> picks the build folder (default build).
#
# The program runs on a private Xvfb with the xcb platform rather than
# offscreen: only a real window can be closed from outside, and a clean exit
# through the window's close (WM_DELETE_WINDOW, sent by run_and_close) is
# what makes the leak report mean something. Killing the program would show
# everything still allocated as lost. Children forked without exec (D-Bus
# autolaunch, when there is no session bus) are left out of the log.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
repo=$(pwd)
seconds=${1:-5}
build=${KRIVOGRAM_BUILD_DIR:-build}

./dev install valgrind
cmake -S . -B "$build" -DKRIVOGRAM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j2 --target krivogram run_and_close >/dev/null
program=$(realpath "$build/src/krivogram")
mkdir -p "$build/valgrind"
log=$build/valgrind/memcheck.log
rm -f "$log"
output=$(mktemp)
trap 'rm -f "$output"' EXIT

echo "Running $program under memcheck on a private Xvfb (log: $log)"
# Valgrind makes start-up slow: allow it two minutes to show the window.
status=0
"$build/bench/run_and_close" "Кривограм" 120 "$seconds" \
  valgrind --tool=memcheck --leak-check=full \
  --errors-for-leak-kinds=definite --num-callers=40 --fullpath-after= \
  --child-silent-after-fork=yes \
  --log-file="$log" "$program" >"$output" 2>&1 || status=$?
if [ ! -s "$log" ]; then
  cat "$output" >&2
  exit 1
fi

sed -n 's/^==[0-9]*== //p' "$log" | sed -n '/^LEAK SUMMARY/,/^$/p; /^ERROR SUMMARY/p'

# Each loss record or error, judged by its first frame that is neither
# valgrind's allocator nor a Qt header inlined into the caller.
ours=$(sed 's/^==[0-9]*== \{0,1\}//' "$log" | awk -v repo="$repo/" -v program="in $program" '
  /are definitely lost in loss record/ ||
  /^(Invalid |Conditional jump|Use of uninitialised|Syscall param|Mismatched free|Source and destination overlap)/ {
    record = $0; open = 1; judged = 0; mine = 0; next
  }
  open && /^$/ { if (mine) print record "\n"; open = 0; next }
  open { record = record "\n" $0 }
  open && !judged && /^ +(at|by) 0x/ {
    where = $0; sub(/.*\(/, "", where); sub(/\)$/, "", where)
    if (where ~ /vg_replace_|vgpreload_|^\/usr\/include\//) next
    judged = 1; mine = (index(where, repo) == 1 || where == program)
  }
')
if [ -n "$ours" ]; then
  echo
  echo "In our own code:"
  echo "$ours"
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "The program exited with code $status" >&2
  cat "$output" >&2
  exit 1
fi
echo "No definite leak or memory error in our own code; the program exited with code 0."

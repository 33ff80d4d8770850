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
# through the window's close (WM_DELETE_WINDOW, sent by close_window.c) is
# what makes the leak report mean something. Killing the program would show
# everything still allocated as lost. Children forked without exec (D-Bus
# autolaunch, when there is no session bus) are left out of the log.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
repo=$(pwd)
seconds=${1:-5}
build=${KRIVOGRAM_BUILD_DIR:-build}

packages=(valgrind xvfb libx11-dev gcc cmake)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j2 --target krivogram >/dev/null
program=$(realpath "$build/src/krivogram")
helper=$build/valgrind/close_window
if [ ! -x "$helper" ] || [ bench/close_window.c -nt "$helper" ]; then
  mkdir -p "$(dirname "$helper")"
  cc -std=c11 -O2 -Wall -Wextra -o "$helper" bench/close_window.c -lX11
fi

log=$build/valgrind/memcheck.log
scratch=$(mktemp -d)
xvfb_pid='' program_pid=''
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# -displayfd lets the server pick a free display and tell us which.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$scratch/display")

echo "Running $program under memcheck on $DISPLAY (log: $log)"
QT_QPA_PLATFORM=xcb valgrind --tool=memcheck --leak-check=full \
  --errors-for-leak-kinds=definite --num-callers=40 --fullpath-after= \
  --child-silent-after-fork=yes \
  --log-file="$log" "$program" >"$scratch/output" 2>&1 &
program_pid=$!

# Valgrind makes start-up slow: allow it two minutes to show the window.
if ! "$helper" krivogram 120 "$seconds"; then
  cat "$scratch/output" >&2
  exit 1
fi
status=0
for _ in $(seq 600); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.5; done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "The program did not exit within 5 minutes of its window's close" >&2
  exit 1
fi
wait "$program_pid" || status=$?
program_pid=''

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
  cat "$scratch/output" >&2
  exit 1
fi
echo "No definite leak or memory error in our own code; the program exited with code 0."

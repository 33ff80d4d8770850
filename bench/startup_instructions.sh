#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The instructions (callgrind) the program runs from launch until its first
# frame is flushed to the screen, against the bare window with a line of text
# (bench/bare_window.cpp --text), the yardstick of bench/startup.sh. Unlike
# CPU time, the count does not follow the load of the machine, so one run of
# each is enough. Both run on a private Xvfb with Qt's xcb platform; the
# profile is dumped when the first QBackingStore::flush returns.
#
#   bench/startup_instructions.sh
#   KRIVOGRAM_BUILD_DIR=<folder> picks the build folder (default build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${KRIVOGRAM_BUILD_DIR:-build}
goal=1.10

./dev install valgrind
cmake -S . -B "$build" -DKRIVOGRAM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"${JOBS:-2}" --target krivogram bare_window >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Runs one program under callgrind until its first frame's profile is
# dumped, then ends it. A child it forks (D-Bus autolaunch) writes its own
# file, named by its process id.
first_frame() {  # first_frame <tag> <program> [arguments...]
  local tag=$1
  shift
  cat >"$out/$tag.sh" <<SCRIPT
QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --child-silent-after-fork=yes \
  --dump-after='QBackingStore::flush*' --callgrind-out-file="$out/$tag.%p" $(printf '%q ' "$@") \
  >"$out/$tag.log" 2>&1 &
pid=\$!
for _ in \$(seq 1200); do
  [ -s "$out/$tag.\$pid.1" ] && break
  sleep 0.1
done
sleep 1  # the dump is written whole
kill -TERM \$pid 2>/dev/null || true
wait \$pid 2>/dev/null || true
cp "$out/$tag.\$pid.1" "$out/$tag.first" 2>/dev/null || true
SCRIPT
  xvfb-run -a -s '-screen 0 1920x1080x24' sh "$out/$tag.sh"
  [ -s "$out/$tag.first" ] || { cat "$out/$tag.log" >&2; echo "no first frame from $*" >&2; exit 1; }
  sed -n 's/^summary: //p' "$out/$tag.first"
}

program=$(first_frame krivogram "$build/src/krivogram")
text=$(first_frame text "$build/bench/bare_window" --text)
printf '%-34s %14s\n' "to the first frame" "instructions"
printf '%-34s %14s\n' "bare window with a line of text" "$text"
printf '%-34s %14s\n' "krivogram" "$program"
awk -v a="$program" -v b="$text" -v g="$goal" \
  'BEGIN { printf "ratio to the window with text: %.3f (goal: at most %s)\n", a / b, g }'

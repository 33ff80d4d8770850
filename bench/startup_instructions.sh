#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Krivogram developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The instructions (callgrind) the program runs from launch until its first
# frame is flushed to the screen, and until it has settled, against the bare
# window with a line of text (bench/bare_window.cpp --text), the yardstick of
# bench/startup.sh. Unlike CPU time, the count does not follow the load of
# the machine, so one run of each is enough. Both run on a private Xvfb with
# Qt's xcb platform.
#
# The first frame's profile is dumped when the first QBackingStore::flush
# returns. Settled is everything up to the moment the program has stopped
# using the processor after its first frame (the window's icon handed to the
# window system, whatever else Qt does once the window is up): the program is
# then ended by SIGTERM, which runs none of its code, and the profiles of
# every part are added up.
#
#   bench/startup_instructions.sh
#   KRIVOGRAM_BUILD_DIR=<folder> picks the build folder (default build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${KRIVOGRAM_BUILD_DIR:-build}
goal=1.10
settled_goal=1.43

./dev install valgrind
cmake -S . -B "$build" -DKRIVOGRAM_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"${JOBS:-2}" --target krivogram bare_window >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Runs one program under callgrind until its first frame's profile is
# dumped and the process has stopped using the processor, then ends it.
# A child it forks (D-Bus autolaunch) writes its own files, named by its
# process id, which are not counted. Prints "<first frame> <settled>".
profile() {  # profile <tag> <program> [arguments...]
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
# Settled: the processor time it has used (user and system, in ticks) has
# not grown for three looks half a second apart.
last=-1
still=0
for _ in \$(seq 600); do
  now=\$(awk '{ print \$14 + \$15 }' /proc/\$pid/stat 2>/dev/null || echo gone)
  [ "\$now" = "\$last" ] && still=\$((still + 1)) || still=0
  [ \$still -ge 3 ] && break
  last=\$now
  sleep 0.5
done
kill -TERM \$pid 2>/dev/null || true
wait \$pid 2>/dev/null || true
echo \$pid >"$out/$tag.pid"
SCRIPT
  xvfb-run -a -s '-screen 0 1920x1080x24' sh "$out/$tag.sh"
  local pid
  pid=$(cat "$out/$tag.pid")
  [ -s "$out/$tag.$pid.1" ] || { cat "$out/$tag.log" >&2; echo "no first frame from $*" >&2; exit 1; }
  local first settled
  first=$(sed -n 's/^summary: //p' "$out/$tag.$pid.1")
  settled=$(cat "$out/$tag.$pid" "$out/$tag.$pid".* 2>/dev/null | awk '/^summary: / { sum += $2 } END { print sum }')
  echo "$first $settled"
}

read -r program program_settled < <(profile krivogram "$build/src/krivogram")
read -r text text_settled < <(profile text "$build/bench/bare_window" --text)
printf '%-34s %14s %14s\n' "instructions" "first frame" "settled"
printf '%-34s %14s %14s\n' "bare window with a line of text" "$text" "$text_settled"
printf '%-34s %14s %14s\n' "krivogram" "$program" "$program_settled"
awk -v a="$program" -v b="$text" -v g="$goal" -v s="$program_settled" -v t="$text_settled" -v sg="$settled_goal" \
  'BEGIN { printf "ratio to the window with text: first frame %.3f (goal: at most %s), settled %.3f (goal: at most %s)\n",
           a / b, g, s / t, sg }'

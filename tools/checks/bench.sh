#!/usr/bin/env bash
# bench.sh [PART...]: prints each benchmark figure beside its budget, and fails when one is missed or not measured.
# The parts are: engine draw ui heavy run tutorial steady sdk start memory disk window worlds build. Without any, it
# runs them all.
# build-full, which builds everything from nothing and loads the machine for minutes, runs only when it is named.
set -uo pipefail
checks=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$checks/../.." && pwd)
bin=$top/build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The game source that takes longest to compile.
touched=game/shell/menu/menu_ui_manager.cpp

# report_at_most NAME FIGURE LIMIT, in the form of the programs' figures.
report_at_most() {
  local fits
  fits=$(awk -v figure="$2" -v limit="$3" 'BEGIN { print (figure <= limit) ? "ok" : "MISSED" }')
  printf '%-56s %9.5g   budget <= %-6s %s\n' "$1" "$2" "$3" "$fits"
  [ "$fits" = ok ]
}

# Seconds of the wall clock that a build takes on eight processors, compiling everything it needs afresh.
timed_build() {
  local start cores=()
  [ "$(nproc)" -gt 8 ] && cores=(taskset -c 0-7)
  start=$(date +%s.%N)
  CCACHE_DISABLE=1 "${cores[@]}" cmake --build "$1" --parallel 8 >"$work/build.log" 2>&1 || {
    tail -20 "$work/build.log"
    return 1
  }
  awk -v start="$start" -v end="$(date +%s.%N)" 'BEGIN { printf "%.1f", end - start }'
}

measure() {
  case $1 in
    engine | draw | ui)
      # Only the figures, which follow the table of repetitions after a blank line.
      SDL_VIDEODRIVER=offscreen "$bin/$1_bench" --benchmark_color=false 2>&1 | sed '1,/^$/d'
      ;;
    window)
      LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 1280x1440x24" \
        "$bin/game_bench" --data-dir "$work/$1" "$1"
      ;;
    worlds) "$checks/worlds.sh" "$bin" ;;
    build)
      cmake --build "$top/build" >/dev/null || return
      touch "$top/$touched"
      local seconds
      seconds=$(timed_build "$top/build") || return
      echo "After touching $touched, the build compiles it and links what uses it."
      report_at_most "Build: seconds after touching one game source file" "$seconds" 20
      ;;
    build-full)
      local seconds
      cmake -S "$top" -B "$work/build" -G Ninja -D CMAKE_BUILD_TYPE=Release --log-level=WARNING >/dev/null || return
      seconds=$(timed_build "$work/build") || return
      report_at_most "Build: minutes from nothing, on 8 processors" "$(awk -v s="$seconds" 'BEGIN { print s / 60 }')" 10
      ;;
    *) "$bin/game_bench" --data-dir "$work/$1" "$1" ;;
  esac
}

(($#)) || set -- engine draw ui heavy run tutorial steady sdk start memory disk window worlds build
failed=()
for part; do
  printf '\n== %s\n' "$part"
  measure "$part" || failed+=("$part")
done

if ((${#failed[@]})); then
  printf '\nMissed or not measured: %s\n' "${failed[*]}"
  exit 1
fi
printf '\nEvery figure keeps to its budget.\n'

#!/usr/bin/env bash
# bench.sh [PART...]: prints each benchmark figure beside its budget, and fails when one is missed or not measured.
# The parts are: engine draw ui heavy run steady sdk start memory window worlds. Without any, it runs them all.
set -uo pipefail
checks=$(cd "$(dirname "$0")" && pwd)
bin=$checks/../../build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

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
    *) "$bin/game_bench" --data-dir "$work/$1" "$1" ;;
  esac
}

(($#)) || set -- engine draw ui heavy run steady sdk start memory window worlds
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

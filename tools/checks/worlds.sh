#!/usr/bin/env bash
# worlds.sh [PROGRAMS_FOLDER]: the automatic player wins all ten worlds from a new save, on five seeds (or on $SEEDS).
# Prints the runs and the play time that each world took, and fails when one is outside its budget.
set -euo pipefail
bin=${1:-$(dirname "$0")/../../build/bin}
. "$(dirname "$0")/served_game.sh"

commands=("autoplay 3600 until state == Fail" state)
for next_world in {2..11}; do
  commands+=("autoplay 36000 until save.progression.bestChapterWave.chapter >= $next_world" state)
done

answers=()
for seed in ${SEEDS:-1 2 3 4 5}; do
  in_background drive "seed-$seed" "$seed" "${commands[@]}" "expect errors == 0"
  answers+=("$work/seed-$seed.jsonl")
done
status=0
finish || status=1
python3 "$tools/checks/worlds_report.py" "${answers[@]}"
exit $status

#!/usr/bin/env bash
# tutorial.sh [PROGRAMS_FOLDER]: no step of the tutorial strands a player or logs an error. The automatic player gets
# through it on twenty seeds, after a restart at each step, and after random input at each step.
set -euo pipefail
bin=${1:-$(dirname "$0")/../../build/bin}
. "$(dirname "$0")/served_game.sh"

# Steps 12 and 16 may be passed without a stop.
reach() { echo "autoplay 3600 until save.progression.onboardingStep >= $1"; }
no_errors='expect errors == 0'

straight() { drive "seed-$1" "$1" "$(reach 19)" "$no_errors"; }

restarted() {
  drive "restart-at-$1" "$1" "wait 3" "$(reach "$1")" "$no_errors" &&
    drive "restart-at-$1" "$1" "$(reach 19)" "autoplay 20" "$no_errors"
}

disturbed() { drive "monkey-at-$1" "$1" "wait 3" "$(reach "$1")" "monkey 20" "$(reach 19)" "$no_errors"; }

for step in {0..19}; do
  in_background straight $((step + 1))
  in_background restarted "$step"
  in_background disturbed "$step"
done
finish
echo "The tutorial was finished on 20 seeds, and after a restart and after random input at each of its 20 steps."

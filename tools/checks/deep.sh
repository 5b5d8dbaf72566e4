#!/usr/bin/env bash
# ./check deep [NAME...] runs the named checks, or all of them. docs/testing.md has the variables that set the counts.
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/setup.sh

checks=(play kill disk faults fuzz threads tutorial remote tables clock window arm tidy)

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export TSAN_OPTIONS=halt_on_error=1:suppressions=$PWD/tests/thread_sanitizer.supp

# run SCRIPT BUILD_FOLDER
run() { timeout --verbose "${TIME_LIMIT:-4h}" python3 "tools/checks/deep/$1.py" "$2/bin"; }

# The sanitizers' compiler is in the packages.txt at the top, since ./check plays a short spell of `play` too.
build_checked() { build "$1" "build-$1" "${@:2}"; }

check_play() { build_checked address boltrush-drive && run long_play build-address; }
check_kill() { run kill_loop build; }
check_disk() { run bad_disk build; }
# Each file operation of a short session fails in turn: the game dies at once, or goes on with the failure in hand.
check_faults() { run fault_walk build && FAULT_THEN=go-on run fault_walk build; }
# A hundred thousand stored-files folders take hours.
check_fuzz() { build_checked address boltrush-drive fuzzers && TIME_LIMIT=${TIME_LIMIT:-12h} run fuzz build-address; }
check_threads() { build_checked thread boltrush-drive && run flaky_backend build-thread; }
check_remote() { run remote_values build; }
# The seeded walk of the calendar that the tests take a few steps of, long and on several seeds.
check_clock() {
  for ((seed = ${CLOCK_FIRST_SEED:-1}; seed < ${CLOCK_FIRST_SEED:-1} + ${CLOCK_SEEDS:-8}; ++seed)); do
    say "Calendar walk, seed $seed"
    CLOCK_WALK_SEED=$seed CLOCK_WALK_STEPS=${CLOCK_WALK_STEPS:-500} timeout --verbose "${TIME_LIMIT:-4h}" \
      build/bin/game_meta_tests --gtest_filter='CalendarRandomWalkTest.*' --gtest_brief=1 || return 1
  done
}
check_tables() { run world_tables build; }
check_tutorial() { timeout --verbose "${TIME_LIMIT:-4h}" tools/checks/tutorial.sh build/bin; }
check_window() {
  timeout --verbose "${TIME_LIMIT:-4h}" python3 tools/checks/window_tutorial.py build/bin &&
    timeout --verbose "${TIME_LIMIT:-4h}" python3 tools/checks/window_run.py build/bin
}
# The tests that need no GL, cross compiled for 64-bit Arm and run under qemu-user, against Debian's arm64 libraries.
check_arm() {
  install_packages tools/checks/deep/packages.txt && tools/checks/deep/arm_sysroot.sh build-arm64-sysroot &&
    build arm64 build-arm64 && timeout --verbose "${TIME_LIMIT:-4h}" ctest --test-dir build-arm64 --label-exclude gl \
    --parallel "${JOBS:-$(nproc)}" --output-on-failure --no-tests=error
}
check_tidy() { install_packages tools/checks/deep/packages.txt && run tidy build; }

for name in "$@"; do
  [[ " ${checks[*]} " == *" $name "* ]] || { say "There is no check $name, only: ${checks[*]}"; exit 2; }
done

failed=()
for name in "${@:-${checks[@]}}"; do
  say "Deep check: $name"
  "check_$name" || failed+=("$name")
done
[ ${#failed[@]} = 0 ] || { say "Failed: ${failed[*]}"; exit 1; }
say "Passed: ${*:-${checks[*]}}"

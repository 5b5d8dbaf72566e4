#!/usr/bin/env bash
# Starts the real game in a real window, buys the tutorial's first box with a real pointer, and ends it by a signal.
# Usage: xvfb-run window_test.sh BIN_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; cat "$work/log"; exit 1; }

width=360 height=780
# The driver knows where the button is.
read -r x y < <(printf 'wait 8\nscreen\n' | "$bin/boltrush-drive" --data-dir "$work/probe" --size ${width}x$height 2>/dev/null |
  tail -n 1 | python3 -c "
import json, sys
x, y, w, h = next(c['rect'] for c in json.load(sys.stdin)['controls'] if c['path'].endswith('/Buy'))
print(int((x + w / 2) * $width), int((y + h / 2) * $height))")

"$bin/boltrush" --data-dir "$work/data" --size ${width}x$height 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --name '^Boltrush$') || fail "no window opened"

for _ in $(seq 240); do
  grep -q 'EVENT: .*BoxBought' "$work/log" && break
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.5
done
kill -TERM $game
wait $game || fail "the game ended with status $?"
grep -q '<onboardingStep>1<' "$work/data/Save.s" || fail "the click bought nothing, or the game did not save"

no_display=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/boltrush" --data-dir "$work/data" 2>&1) &&
  fail "the game ran without a display"
[ "$(wc -l <<<"$no_display")" = 1 ] || fail "without a display it said: $no_display"

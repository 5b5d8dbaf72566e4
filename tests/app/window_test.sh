#!/usr/bin/env bash
# Starts the real game in a real window under a window manager, buys the tutorial's first box with a real pointer,
# resizes the window to other shapes, and ends it by a signal.
# Usage: xvfb-run window_test.sh BIN_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
manager=
trap 'kill -KILL $(jobs -p) $manager 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; cat "$work/log" "$work/data/boltrush.log"; exit 1; }

width=360 height=780
# The driver knows where the button is.
read -r x y < <(printf 'wait 8\nscreen\n' | "$bin/boltrush-drive" --data-dir "$work/probe" --size ${width}x$height 2>/dev/null |
  tail -n 1 | python3 -c "
import json, sys
x, y, w, h = next(c['rect'] for c in json.load(sys.stdin)['controls'] if c['path'].endswith('/Buy'))
print(int((x + w / 2) * $width), int((y + h / 2) * $height))")

openbox >/dev/null 2>&1 &
manager=$!
disown $manager
"$bin/boltrush" --data-dir "$work/data" --size ${width}x$height 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --name '^Boltrush$') || fail "no window opened"

for _ in $(seq 240); do
  grep -q 'EVENT: .*BoxBought' "$work/data/boltrush.log" 2>/dev/null && break
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 0.5
done
# Whatever its shape, the window is drawn to its edges: the view follows the window instead of keeping its first size.
for size in 700x500 150x700 ${width}x$height; do
  xdotool windowsize --sync "$window" "${size%x*}" "${size#*x}"
  sleep 2
  kill -0 $game 2>/dev/null || fail "the game ended when the window became $size"
  import -window "$window" "$work/shot.png"
  read -r w h < <(identify -format '%w %h\n' "$work/shot.png")
  [ "${w}x$h" = "$size" ] || fail "the window is ${w}x$h instead of $size"
  for edge in "1x$((h * 3 / 4))+$((w - 2))+0" "$((w * 3 / 4))x1+0+$((h / 2))"; do
    lit=$(identify -format '%[fx:mean > 0.02]' "$work/shot.png[$edge]")
    [ "$lit" = 1 ] || fail "at $size the strip $edge of the window is black"
  done
done

kill -TERM $game
wait $game || fail "the game ended with status $?"
grep -q '<onboardingStep>1<' "$work/data/Save.s" || fail "the click bought nothing, or the game did not save"

no_display=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/boltrush" --data-dir "$work/data" 2>&1) &&
  fail "the game ran without a display"
[ "$(wc -l <<<"$no_display")" = 1 ] || fail "without a display it said: $no_display"

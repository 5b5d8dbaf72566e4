# For the checks that play the game. Source it with the programs' folder in $bin: it starts the local backend, and makes
# a folder $work that goes when the script ends.

tools=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
exec {backend_output}< <(exec "$bin/boltrush-backend" "$tools/backend/sample_settings.json" --uploads "$work/uploads")
backend=$!
trap 'kill $backend; rm -rf "$work"' EXIT
read -r url <&$backend_output
python3 "$tools/backend/device_profile.py" "$url" >"$work/device.json"

# drive NAME SEED COMMAND...: one launch on the data folder NAME. The answers are added to $work/NAME.jsonl.
drive() {
  local name=$1 seed=$2
  shift 2
  printf '%s\n' "$@" >"$work/$name.script"
  "$bin/boltrush-drive" --data-dir "$work/$name" --device "$work/device.json" --seed "$seed" "$work/$name.script" \
    >>"$work/$name.jsonl" 2>>"$work/$name.log" && return
  echo "FAILED $name (status $?): $(tail -n 1 "$work/$name.jsonl" | cut -c 1-200)"
  tail -n 5 "$work/$name.log"
  touch "$work/failed"
  return 1
}

# in_background COMMAND...: waits for a free processor first. `finish` waits for all, and fails if a launch did.
started=()
in_background() {
  while (($(jobs -rp | wc -l) >= ${JOBS:-$(nproc)})); do sleep 0.1; done
  "$@" &
  started+=($!)
}

finish() {
  wait "${started[@]}" || :
  [ ! -e "$work/failed" ]
}

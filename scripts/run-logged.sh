# Sourced by the build scripts: run_logged STEP LOG COMMAND... runs the command with its
# output in LOG and prints one line for the step; on failure it shows the log's end.
run_logged() {
  local step=$1 log=$2
  shift 2
  mkdir -p "$(dirname "$log")"
  echo "$step (log: $log)"
  if ! "$@" > "$log" 2>&1; then
    echo "FAILED: $step; the end of $log:" >&2
    tail -n 60 "$log" >&2
    return 1
  fi
}

# shellcheck shell=bash
# Runs the scenario table (scenarios.txt, whose header describes it) against
# a front end on a private X server, with xdotool. Sourced by a driver after
# lib.sh; the driver defines how its front end starts and starts the probe
# that reads its state. Every click lands where the control table (the
# window definition and its composite controls' parts) puts its part:
#
#   fe_start MODE DPI [CONDITIONS SEED]
#                      starts the program afresh (MODE: normal, maximized or
#                      minimized) on a display of DPI dots per inch, sets
#                      app_pid and wid, gives wid the focus; with CONDITIONS
#                      (a file beside scenarios.txt) it runs that experiment
#                      with SEED, recording into the scenario's folder, on
#                      the participant screen when full_screen is set
#   coproc PROBE       the probe that answers "focus", "text NAME", "box",
#                      "state", "line N" or "press CAPTION" in one line
#                      (fe_probe below asks it)
#   fe_typed TEXT      prints TEXT with {dir} as the user types it
#   line_units         "window" when the probe gives a participant line's box
#                      in the window's own pixels (the driver then enlarges it
#                      by the scale), else device pixels
#
# Usage (from the driver): run_scenarios <table> <front end> <renderer> <control table program>
# Prints one line a scenario and exits non-zero when any failed. With
# ML_SCENARIOS set, only the scenarios whose names match that regular
# expression run (to work on a few); with ML_SCENARIO_TRACE set, each line is
# shown as it runs; with ML_SCENARIO_FRESH set, every scenario starts afresh.

scenario_dir=
scenario_failed=
# The window's scale: whole pixels of the display for one of the definition.
scale=1
# The screen is large enough for the window at twice its size.
xvfb_screen=2100x1500x24
# Whether the program runs on the participant screen (start … full-screen).
full_screen=

# fe_probe REQUEST [SECONDS]: the probe's one-line answer (a Windows line end
# dropped); fails the test when none comes in SECONDS (20).
fe_probe() {
  local answer
  printf '%s\n' "$1" >&"${PROBE[1]}"
  IFS= read -r -t "${2:-20}" answer <&"${PROBE[0]}" || fail "the probe did not answer $1"
  printf '%s' "${answer%$'\r'}"
}

# A check or step that does not hold: the scenario stops here.
step_fails() {
  echo "    FAIL: $*" >&2
  scenario_failed=1
  return 1
}

# part_point <part>: sets px, py to the display point to click at, where
# the control table puts the control or part (control_point).
part_point() {
  local point
  point=$(control_point "$1") || { step_fails "no control or part $1"; return 1; }
  read -r px py <<<"$point"
  px=$((px * scale))
  py=$((py * scale))
}

# substitute <text>: {dir} becomes the scenario's folder on the host, and
# {NAME} a control's text as the front end now shows it.
substitute() {
  local text=${1//\{dir\}/$scenario_dir} name
  while [[ $text =~ \{([A-Za-z0-9]+)\} ]]; do
    name=${BASH_REMATCH[1]}
    text=${text//\{$name\}/$(fe_probe "text $name")}
  done
  printf '%s' "$text"
}

# poll <seconds> <command>...: as wait_until, for checks.
poll() { wait_until "$@"; }

probe_is() { [ "$(fe_probe "$1")" = "$2" ]; }

# render_to <file> <renderer options>: what the window must show.
render_to() {
  local out=$1
  shift
  # shellcheck disable=SC2086 # options are words
  "$renderer" "$@" -o "$out" 2>"$work/render.log" || step_fails "the renderer refused $*: $(cat "$work/render.log")"
}

# screen_equals <image>: the stimulus area shows the image, each of its
# pixels as a whole block of scale × scale.
screen_equals() {
  local area
  area=$(control_area Image1 "$scale")
  import -window "$wid" -crop "$area" +repage "$work/screen.png" 2>/dev/null || return 1
  if [ "$scale" != 1 ]; then
    convert "$work/screen.png" -sample "${ctl_width[Image1]}x${ctl_height[Image1]}!" "$work/sampled.png"
    convert "$work/sampled.png" -sample "$((scale * 100))%" "$work/blocks.png"
    # The whole image in blocks, and those blocks the expected pixels.
    [ "$(compare -metric AE "$work/screen.png" "$work/blocks.png" null: 2>&1)" = 0 ] || return 1
    [ "$(compare -metric AE "$work/sampled.png" "$1" null: 2>&1)" = 0 ]
    return
  fi
  [ "$(compare -metric AE "$work/screen.png" "$1" null: 2>&1)" = 0 ]
}

# line_of <N>: the participant screen's Nth line (1 the instruction, 2 the
# progress) as the probe reads it: sets line_left, line_top, line_width and
# line_height (device pixels) and line_text; fails when there is none.
line_of() {
  local answer
  answer=$(fe_probe "line $1")
  [ "$answer" != - ] || return 1
  read -r line_left line_top line_width line_height line_text <<<"$answer"
  if [ "${line_units:-device}" = window ]; then
    line_left=$((line_left * scale)) line_top=$((line_top * scale))
    line_width=$((line_width * scale)) line_height=$((line_height * scale))
  fi
}

line_is() { line_of "$1" && [ "$line_text" = "$2" ]; }

# participant_screen_equals <image>: the whole screen shows the image at its
# middle at one pixel per device pixel (whole pixels, an odd one left over to
# the right and below), and nothing but white outside it and the two lines'
# boxes: no control, no digit of the length.
participant_screen_equals() {
  # MIFF: the whole screen, uncompressed, is quicker to write and read than PNG.
  import -window root "$work/screen.miff" 2>/dev/null || return 1
  local screen_width screen_height width height left top n
  read -r screen_width screen_height <<<"$(identify -format '%w %h' "$work/screen.miff")"
  read -r width height <<<"$(identify -format '%w %h' "$1")"
  left=$(((screen_width - width) / 2)) top=$(((screen_height - height) / 2))
  convert "$work/screen.miff" -crop "${width}x${height}+${left}+${top}" +repage "$work/stimulus.png"
  [ "$(compare -metric AE "$work/stimulus.png" "$1" null: 2>&1)" = 0 ] || return 1
  local boxes="rectangle $left,$top $((left + width - 1)),$((top + height - 1))"
  for n in 1 2; do
    line_of $n || return 1
    boxes+=" rectangle $line_left,$line_top $((line_left + line_width - 1)),$((line_top + line_height - 1))"
  done
  convert "$work/screen.miff" -fill white -draw "$boxes" "$work/rest.miff"
  convert -size "${screen_width}x${screen_height}" xc:white "$work/white.miff"
  [ "$(compare -metric AE "$work/rest.miff" "$work/white.miff" null: 2>&1)" = 0 ]
}

focus_is() {
  local focus
  focus=$(fe_probe focus)
  [ "$focus" = "$1" ] || { [[ $1 != *.* && $focus == "$1".* ]]; }
}

text_is() {
  local text alternative
  text=$(fe_probe "text $1")
  IFS='|' read -r -a alternatives <<<"$2"
  [ ${#alternatives[@]} -gt 0 ] || alternatives=('')
  for alternative in "${alternatives[@]}"; do
    [ "$text" = "$alternative" ] && return 0
  done
  return 1
}

text_starts() {
  local text
  text=$(fe_probe "text $1")
  [[ $text == "$2"* ]]
}

program_running() { [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; }

stop_program() {
  if declare -F fe_stop >/dev/null; then fe_stop; fi
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  app_pid=
  wid=
}

dismiss_box() {
  local box
  box=$(xdotool search --onlyvisible --name '^muller-lyer$' 2>/dev/null | head -n 1)
  [ -n "$box" ] || return 0
  xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
  wait_until 5 probe_is box - || return 1
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
}

# run_line <line>: one step or check.
run_line() {
  local line=$1 verb rest name text
  verb=${line%% *}
  rest=${line#"$verb"}
  rest=${rest# }
  case $verb in
  start)
    local mode=normal dpi=96 word conditions= seed=
    full_screen=
    for word in $rest; do
      case $word in
      full-screen) full_screen=1 ;;
      dpi=*) dpi=${word#dpi=} ;;
      experiment=*) conditions=${word#experiment=} ;;
      seed=*) seed=${word#seed=} ;;
      *) mode=$word ;;
      esac
    done
    stop_program
    # The whole factor nearest the display's scale, halves up.
    scale=$(((dpi + 48) / 96))
    fe_start "$mode" "$dpi" $conditions $seed || step_fails "the program did not start"
    ;;
  click)
    part_point "$rest" || return 1
    xdotool mousemove --window "$wid" "$px" "$py" click 1
    ;;
  hold)
    part_point "${rest%% *}" || return 1
    local ms=${rest#* }
    xdotool mousemove --window "$wid" "$px" "$py" mousedown 1 sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))" mouseup 1
    ;;
  key)
    # shellcheck disable=SC2086 # key names are words
    xdotool key --delay 30 $rest
    ;;
  hold-key)
    local ms=${rest#* }
    xdotool keydown "${rest%% *}" sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))" keyup "${rest%% *}"
    ;;
  type)
    fe_typed "$rest" | xdotool type --delay 30 --file -
    ;;
  paste)
    printf '%s' "$(fe_typed "$rest")" | xclip -selection clipboard
    xdotool key --delay 30 ctrl+v
    ;;
  fill)
    name=${rest%% *}
    text=${rest#"$name"}
    text=${text# }
    run_line "click $name" && xdotool key --delay 30 ctrl+a BackSpace || return 1
    if [ -n "$text" ]; then fe_typed "$text" | xdotool type --delay 30 --file -; fi
    ;;
  expect)
    run_check "$rest"
    ;;
  answer)
    poll 5 eval '[ "$(fe_probe "press $rest")" = pressed ]' || { step_fails "no box with a button $rest"; return 1; }
    poll 5 probe_is box - || step_fails "the box did not close"
    if program_running; then xdotool windowfocus --sync "$wid" 2>/dev/null || true; fi
    ;;
  not-on) ;;
  *)
    step_fails "unknown step: $line"
    ;;
  esac
}

# run_check <check>: one "expect" line without the word.
run_check() {
  local check=$1 what rest name expected
  what=${check%% *}
  rest=${check#"$what"}
  rest=${rest# }
  case $what in
  focus)
    poll 5 focus_is "$rest" || step_fails "focus on $(fe_probe focus), expected $rest"
    ;;
  text)
    name=${rest%% *}
    expected=${rest#"$name"}
    expected=${expected# }
    poll 5 text_is "$name" "$expected" || step_fails "$name reads '$(fe_probe "text $name")', expected '$expected'"
    ;;
  starts)
    name=${rest%% *}
    expected=${rest#"$name"}
    expected=${expected# }
    poll 5 text_starts "$name" "$expected" || step_fails "$name reads '$(fe_probe "text $name")', expected '$expected…'"
    ;;
  number)
    read -r name low high <<<"$rest"
    local value
    value=$(fe_probe "text $name")
    [[ $value =~ ^-?[0-9]+$ ]] && [ "$value" -ge "$low" ] && [ "$value" -le "$high" ] ||
      step_fails "$name reads '$value', expected $low … $high"
    ;;
  image)
    local options
    options=$(substitute "$rest")
    # shellcheck disable=SC2086 # options are words
    render_to "$work/expected.bmp" $options || return 1
    poll 5 screen_equals "$work/expected.bmp" || step_fails "the screen does not show the image for: $options"
    ;;
  blank)
    convert -size "${ctl_width[Image1]}x${ctl_height[Image1]}" xc:white "$work/blank.png"
    poll 5 screen_equals "$work/blank.png" || step_fails "the image is not blank"
    ;;
  box)
    expected=$(substitute "$(fe_typed "$rest")")
    poll 5 probe_is box "$expected" || step_fails "error box '$(fe_probe box)', expected '$expected'"
    dismiss_box || step_fails "the error box did not close"
    ;;
  question)
    poll 5 probe_is box "$rest" || step_fails "box '$(fe_probe box)', expected '$rest'"
    ;;
  participant-screen)
    local options
    options=$(substitute "$rest")
    # shellcheck disable=SC2086 # options are words
    render_to "$work/expected.bmp" $options || return 1
    poll 5 participant_screen_equals "$work/expected.bmp" ||
      step_fails "the screen does not show the image alone at its middle for: $options"
    ;;
  instruction | progress)
    local number=1
    [ "$what" = instruction ] || number=2
    poll 5 line_is "$number" "$rest" || step_fails "the $what line reads '$(line_of "$number" && echo "$line_text")', expected '$rest'"
    ;;
  nobox)
    sleep 0.3
    probe_is box - || step_fails "an error box says '$(fe_probe box)'"
    ;;
  file)
    local path=${rest%% *} options=
    [ "$path" = "$rest" ] || options=$(substitute "${rest#"$path" }")
    path=$(substitute "$path")
    # shellcheck disable=SC2086 # options are words
    render_to "$work/expected.bmp" $options || return 1
    poll 5 cmp -s "$path" "$work/expected.bmp" || step_fails "$path does not hold the image for: $options"
    ;;
  row)
    # The desktop programs record an experiment into {dir}/records.csv.
    local number column
    read -r number column expected <<<"$rest"
    poll 5 eval '[ "$(record_cell "$scenario_dir/records.csv" "$number" "$column")" = "$expected" ]' ||
      step_fails "row $number's $column is '$(record_cell "$scenario_dir/records.csv" "$number" "$column")', expected '$expected'"
    ;;
  rows)
    poll 5 eval '[ "$(record_rows "$scenario_dir/records.csv")" = "$rest" ]' ||
      step_fails "$(record_rows "$scenario_dir/records.csv") rows recorded, expected $rest"
    ;;
  nofile)
    [ ! -e "$(substitute "$rest")" ] || step_fails "$(substitute "$rest") exists"
    ;;
  exit)
    local status=0
    poll 10 eval '! program_running' || { step_fails "the program is still running"; return 1; }
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" = "$rest" ] || step_fails "the program exited with $status, expected $rest"
    ;;
  running)
    sleep 0.3
    program_running || step_fails "the program has ended"
    ;;
  client)
    poll 5 eval '[ "$(xdotool getwindowgeometry "$wid" | sed -n "s/.*Geometry: //p")" = "$rest" ]' ||
      step_fails "the client area is $(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'), expected $rest"
    ;;
  window)
    poll 5 eval '[[ "$(fe_probe state)" == "$rest"* ]]' || step_fails "the window is $(fe_probe state), expected $rest"
    ;;
  *)
    step_fails "unknown check: $check"
    ;;
  esac
}

# run_scenario <name> <line>...
run_scenario() {
  local name=$1 line reason
  shift
  if [ -n "${ML_SCENARIOS:-}" ] && ! [[ $name =~ $ML_SCENARIOS ]]; then return; fi
  for line in "$@"; do
    if [[ $line == "not-on $front_end "* ]]; then
      reason=${line#"not-on $front_end "}
      echo "  skip: $name ($reason)"
      skipped=$((skipped + 1))
      return
    fi
  done
  scenario_failed=
  local began=$SECONDS
  scenario_dir=$work/scenario$((passed + failed + skipped))
  mkdir -p "$scenario_dir"
  # A scenario that does not start afresh goes on in the running program;
  # after a failure that is not the state it expects, so it starts afresh
  # (and always with ML_SCENARIO_FRESH, to show that none needs another).
  if [[ $1 != start* ]] && { [ -n "$last_failed" ] || [ -n "${ML_SCENARIO_FRESH:-}" ] || ! program_running; }; then
    run_line start || true
  fi
  line=
  for line in "$@"; do
    if [ -n "${ML_SCENARIO_TRACE:-}" ]; then echo "    [$((SECONDS - began)) s] $line"; fi
    run_line "$line" || { scenario_failed=1; break; }
  done
  if [ -z "$scenario_failed" ] && program_running && ! probe_is box -; then
    step_fails "an error box is left open: $(fe_probe box)" || true
  fi
  if [ -n "$scenario_failed" ]; then
    echo "  FAIL: $name (at: $line) [$((SECONDS - began)) s]"
    failed=$((failed + 1))
    last_failed=1
    dismiss_box || true
  else
    echo "  pass: $name [$((SECONDS - began)) s]"
    passed=$((passed + 1))
    last_failed=
  fi
}

# run_scenarios <table> <front end> <renderer> <control table program>
run_scenarios() {
  local table=$1 line name= lines=()
  front_end=$2
  renderer=$3
  load_controls "$4"
  passed=0 failed=0 skipped=0 last_failed=
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    line=${line#"${line%%[! ]*}"}
    case $line in '' | '#'*) continue ;; esac
    if [[ $line == "scenario "* ]]; then
      [ -z "$name" ] || run_scenario "$name" "${lines[@]}"
      name=${line#scenario }
      lines=()
    else
      lines+=("$line")
    fi
  done <"$table"
  [ -z "$name" ] || run_scenario "$name" "${lines[@]}"
  stop_program
  echo "$passed passed, $failed failed, $skipped not for $front_end"
  [ "$failed" -eq 0 ]
}

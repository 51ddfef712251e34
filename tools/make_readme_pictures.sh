#!/usr/bin/env bash
# Makes the pictures of the README and docs/ with the scripted-session runner and the font sample:
#   bash tools/make_readme_pictures.sh [build-dir]     (default: build)
# The clock is fixed so the random set, and with it every picture, is the same each run.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out=docs/images
if [ ! -x "$build/tidewell_session" ]; then
  cmake -S . -B "$build" -G Ninja
  cmake --build "$build" --target tidewell_session
fi
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
unset TIDEWELL_DATA_DIR  # pictures of the built-in history, never of a saved one
"$build/tidewell_session" --clock 12:00:00:00 - <<STEPS
# The main menu window, menu bar included.
expect-state 0
save-window $out/main_window.png
# The About box.
menu 12
expect-dialog ABOUT
save-dialog $out/about.png
dialog-ok
# The analyses with their first settings: tested number 1, the past two years, bonus included.
press 1000
expect-state 1
save $out/frequency_analyzer.png
button 1013
press 1001
expect-state 2
save $out/regression_analyzer.png
button 1013
press 1002
expect-state 3
save $out/conjunction_analyzer.png
button 1013
press 1003
expect-state 4
save $out/overdue_chart.png
button 1013
# The frequency chart's date picker on the last draw, and the chart up to it.
press 1004
expect-state 5
save-window $out/frequency_date_picker.png
button 1020
expect-state 11
save-window $out/frequency_chart.png
button 1017
button 1013
# The trend graph from Day One.
press 1007
expect-state 8
button 1025
button 1020
expect-state 12
save-window $out/trend_graph.png
button 1017
button 1013
# The data-entry screen on the last draw.
press 1006
expect-state 7
button 1020
expect-state 13
save-window $out/data_entry.png
button 1017
button 1013
# The skipping habit table of number 7 since Day One; the patterns keep number 7.
press 1008
expect-state 9
menu 607
menu 106
save $out/skipping_table.png
button 1013
press 1005
expect-state 6
save $out/patterns.png
button 1013
press 1009
expect-state 10
save $out/random_numbers.png
button 1013
# The randomness check since Day One, from the Analyses popup.
menu 1171
expect-state 14
save-window $out/randomness_check.png
button 1013
expect-state 0
# Pairs and draw shapes since Day One, from the Analyses popup.
menu 1173
expect-state 16
save-window $out/pairs.png
button 1013
menu 1174
expect-state 17
save-window $out/draw_shapes.png
button 1013
expect-state 0
# The ticket check of 3 11 17 25 38 44 over every draw, from the Analyses popup.
menu 1172
expect-state 15
left 30 126
left 71 165
left 112 126
left 153 165
left 235 126
left 276 87
save-window $out/ticket_check.png
button 1013
expect-state 0
STEPS
# The frequency analyzer on a screen of device pixel ratio 2.
QT_SCALE_FACTOR=2 "$build/tidewell_session" --clock 12:00:00:00 - <<STEPS
press 1000
save-surface $out/frequency_analyzer_2x.png
STEPS
# The digits and the capitals most like them, as the charts draw them, six times enlarged.
cmake --build "$build" --target font_sample
"$build/font_sample" $out/digits.png 6 "0123456789 BD" "38  18  + 8  60  96"
echo "pictures written to $out/"

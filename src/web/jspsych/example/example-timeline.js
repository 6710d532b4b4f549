// The example experiment as a jsPsych timeline: fin angles 15°, 30°, 45° and
// 60°, each starting below the standard (50, ascending) and above it (250,
// descending), every pair twice, in random order: 16 trials of the
// muller-lyer trial type. The page that runs it (example.html, or the JATOS
// study's index.html) decides where the data go.

function mullerLyerExampleTimeline(jsPsych) {
  const conditions = [];
  for (const fin_angle of [15, 30, 45, 60]) {
    for (const initial_length of [50, 250]) conditions.push({ fin_angle, initial_length });
  }
  return {
    timeline: [{
      type: jsPsychMullerLyer,
      figure_type: 'stacked',
      fin_angle: jsPsych.timelineVariable('fin_angle'),
      initial_length: jsPsych.timelineVariable('initial_length'),
    }],
    timeline_variables: conditions,
    repetitions: 2,
    randomize_order: true,
  };
}

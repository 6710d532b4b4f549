// The example experiments as jsPsych timelines. The method of adjustment:
// fin angles 15°, 30°, 45° and 60°, each starting below the standard (50,
// ascending) and above it (250, descending), every pair twice, in random
// order: 16 trials of the muller-lyer trial type. The constant method: the
// window's figure with the outward figure at five lengths around the
// standard's 150, each judged twice, all ten in random order. The method of
// limits: an ascending series from 50 and a descending one from 250, in steps
// of 10, each twice, whole and in a shuffled order. The staircase: a track
// from 50 and one from 250 in steps of 10, interleaved, each stopping at its
// sixth reversal (or its 30th presentation). The adaptive timelines come as
// promises: the core loads first. The page that
// runs one (example.html, or the JATOS study's index.html) decides where the
// data go.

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

function mullerLyerConstantTimeline(jsPsych) {
  const levels = [130, 140, 150, 160, 170].map((comparison_length) => ({ comparison_length }));
  return {
    timeline: [{
      type: jsPsychMullerLyer,
      method: 'constant',
      comparison_length: jsPsych.timelineVariable('comparison_length'),
    }],
    timeline_variables: jsPsych.randomization.repeat(levels, 2),
  };
}

function mullerLyerLimitsTimeline(jsPsych) {
  return jsPsychMullerLyer.limitsTimeline(jsPsych, { step: 10, repetitions: 2 });
}

function mullerLyerStaircaseTimeline(jsPsych) {
  return jsPsychMullerLyer.staircaseTimeline(jsPsych, { step: 10, reversals: 6, discard: 2, max_trials: 30 });
}

/*
 * Turns a condition's staircase tracks into the texts and flags the summary shows. Each track's
 * mean is kept as an exact sum and count, and the participant's PSE is the mean of those
 * fractions, so nothing is rounded before the text is made. Constant error and magnitude are
 * derived from that same exact PSE, not from its printed digits.
 */
#include "summary/staircase_figures.h"

#include "summary/exact_value.h"

#include <optional>

namespace ml::summary {

StaircaseFigures staircaseFigures(std::span<const StaircaseTrack> tracks, std::int32_t standard)
{
    StaircaseFigures figures;
    std::vector<ExactValue> estimates;
    for (const StaircaseTrack& track : tracks) {
        const std::optional<LengthMean> mean = track.estimate();
        std::optional<ExactValue> estimate;
        if (mean) {
            estimate = ExactValue{mean->sum, mean->count};
            estimates.push_back(*estimate);
        }
        figures.tracks.push_back(
            {track.lengths(), reversalFlags(track.answers()), figureText(estimate), track.stop()});
    }
    // Each track with an estimate added exactly one entry, so the difference cannot go below 0.
    figures.leftOut = tracks.size() - estimates.size();
    const std::optional<ExactValue> pse = meanOf(estimates);
    figures.pse = figureText(pse);
    figures.constantError = constantErrorText(pse, standard);
    figures.magnitude = magnitudeText(pse, standard);
    if (figures.leftOut > 0)
        figures.note = std::to_string(figures.leftOut) + " of " + std::to_string(tracks.size())
            + " tracks left out without an estimate (no reversal after the discarded ones)";
    return figures;
}

} // namespace ml::summary

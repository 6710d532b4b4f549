#pragma once

#include "trial/staircase_track.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ml::summary {

/// One staircase track as the summary shows it.
struct StaircaseTrackFigures {
    std::vector<std::int32_t> lengths; // each presentation's length, in order
    std::vector<bool> reversals;       // whether each presentation was a reversal
    /// The mean of its reversal lengths after the discarded ones, with
    /// kAdaptivePlaces decimals; "NA" when no reversal is left.
    std::string estimate;
    StaircaseStop stop = StaircaseStop::Running;
};

/// A participant's figures of one condition run by the staircase, worked
/// out exactly in integers so that every build prints the same digits. pse
/// is the mean of the tracks' estimates (two tracks per condition, one from
/// each initial length); a track without an estimate is left out and
/// counted in the note, and with none left every figure is "NA".
/// constantError = pse − standard; magnitude = (standard − pse) / standard
/// × 100 as the summary's.
struct StaircaseFigures {
    std::vector<StaircaseTrackFigures> tracks;
    std::size_t leftOut = 0;
    std::string pse;
    std::string constantError;
    std::string magnitude;
    /// "1 of 2 tracks left out without an estimate (no reversal after the
    /// discarded ones)"; empty when none was.
    std::string note;
};

/// The figures of a condition's tracks; standard is its shaft length.
StaircaseFigures staircaseFigures(std::span<const StaircaseTrack> tracks, std::int32_t standard);

} // namespace ml::summary

#pragma once

#include "form/setting_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ml::render {

class Console;

/// The settings that define a stimulus, as the record file names them:
/// shaft_length (the standard) … fin_angle, without the figure type. Two
/// trials are in one condition when these and the figure type are equal.
inline constexpr std::size_t kStimulusSettingCount = kDrawnSettingCount;

/// One trial as the summary counts it.
struct SummaryTrial {
    std::string participant; // as recorded, may be empty
    std::string figureType;  // stacked or brentano
    std::array<std::int32_t, kStimulusSettingCount> settings{};
    std::int32_t finalLength = 0;
    bool ascending = false;

    std::int32_t standard() const noexcept { return settings[0]; }
};

/// The record file's name of settings[index] ("fin_angle").
std::string_view stimulusSettingName(std::size_t index) noexcept;

/// Why the record files cannot be summarised: where (a file, a line) and what.
struct RecordFault {
    std::string where;
    std::string message;
};

/// The most trials one summary takes: far more than any class records, and
/// few enough that the sums behind the means stay exact in 64 bits.
inline constexpr std::size_t kMaxSummaryTrials = 1000000;

/// Reads record files as --record writes them, in the order given. Throws
/// RecordFault for a file that cannot be read, one whose header is not the
/// record header, a CSV fault or a row with another number of cells (a
/// damaged file is not summarised in part), or more than kMaxSummaryTrials
/// trials. A whole row that does not describe a drawn figure (figure type
/// none, a setting or final length that is not a number, as a failed draw
/// records the texts typed) is left out with a note on the console.
std::vector<SummaryTrial> readRecordFiles(const std::vector<std::string>& paths, Console& console);

} // namespace ml::render

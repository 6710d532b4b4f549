#pragma once

#include "record/csv_reader.h"
#include "record/record_row.h"
#include "trial/trial_method.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace ml {

/// The settings that define a stimulus, as the record file names them:
/// shaft_length (the standard) … fin_angle, without the figure type. Two
/// trials show the same stimulus when these and the figure type are equal.
inline constexpr std::size_t kStimulusSettingCount = kDrawnSettingCount;

/// The record file's name of settings[index] ("fin_angle").
std::string_view stimulusSettingName(std::size_t index) noexcept;

/// One trial of a record file, read back as numbers.
struct RecordedTrial {
    std::string participant; // as recorded, may be empty
    std::string runStart;    // the run's start as recorded; empty in a jsPsych CSV
    std::string trial;       // the trial's number in its run as recorded; empty in a jsPsych CSV
    std::string where;       // the row's place, "file:line"
    std::string figureType;  // stacked or brentano
    std::array<std::int32_t, kStimulusSettingCount> settings{};
    std::int32_t finalLength = 0;
    bool ascending = false;
    /// False for a trial nobody adjusted: no step, nothing typed, and the
    /// final length still the initial one (ended at once, or by closing).
    bool adjusted = true;
    /// An experiment's trial that closing the window cut off: not an answer.
    bool cutOff = false;
    /// How the trial measured: rows written before judgments existed were adjustments.
    TrialMethod method = TrialMethod::Adjustment;
    /// A judgment trial's length shown (its final length too) and its answer,
    /// none when it was cut off before one.
    std::int32_t comparisonLength = 0;
    std::optional<Judgment> response;
    /// The method of limits' and the staircase's: the series or track the
    /// presentation belongs to (from 1, within its condition and run), whether
    /// its answer reversed the staircase, and the condition's parameters as
    /// the row gives them (none where its cell is empty).
    std::int32_t track = 0;
    std::optional<bool> reversal;
    std::optional<std::int32_t> step;
    std::optional<std::int32_t> categories;
    std::optional<std::int32_t> reversals;
    std::optional<std::int32_t> maxTrials;
    std::optional<std::int32_t> discard;

    std::int32_t standard() const noexcept { return settings[0]; }
};

/// Why a record file cannot be read: where (a file, a line) and what.
struct RecordFault {
    std::string where;
    std::string message;
};

/// One whole row of a record file: the trial it holds, or why it holds none
/// that drew a figure.
struct RecordedRow {
    std::string where; // "file:line"
    std::optional<RecordedTrial> trial;
    std::string leftOut; // when there is no trial: "figure_type 'none' draws no figure"
};

/// Reads a record file as --record writes it, a row at a time. The header
/// row names the columns: each one the recorder writes must be there, once,
/// in any order, and columns a later version adds are passed over, so that
/// its files are read too.
///
/// Also reads jsPsych's CSV of a timeline (jsPsych.data.get().csv()) with
/// the jsPsych trial type's trials: its header has trial_type and the columns
/// the summary reads (figure_type, the drawn settings, initial_length, series,
/// final_length, steps_up, steps_down), once each, among any others; rows of
/// other trial types are passed over; participant, when there, is read as in
/// a record file.
class RecordReader {
public:
    /// Opens path and reads its header. Throws RecordFault for a file that
    /// cannot be read, is empty, or whose header lacks a column the recorder
    /// writes (or names one twice).
    explicit RecordReader(std::string path);
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    /// The next row, or nullopt at the end. Throws RecordFault for a CSV
    /// fault, a row with another number of cells than the header, or a read
    /// error: a damaged file is not read in part. A row whose figure was not
    /// drawn (figure type none, a setting or final length that is not a
    /// number, as a failed draw records the texts typed) comes without a
    /// trial, saying why, and so does one of a method this reader does not
    /// know (a later version's) or a judgment with an answer it cannot read. Whether a trial was adjusted is read from its
    /// steps, typed, initial and final lengths.
    std::optional<RecordedRow> next();

private:
    /// The cell under the column at `column` in the recorder's order.
    const std::string& cell(const CsvRecord& row, std::size_t column) const;
    RecordedRow rowOf(const CsvRecord& row) const;
    /// The rest of a judgment trial's row: its length shown and its answer,
    /// and an adaptive method's track, reversal and parameters.
    RecordedRow judgmentOf(const CsvRecord& row, RecordedRow read, RecordedTrial trial) const;
    RecordedRow adaptiveOf(const CsvRecord& row, RecordedRow read, RecordedTrial trial) const;

    std::string path_;
    std::ifstream in_;
    std::optional<CsvReader> reader_;
    std::size_t headerCells_ = 0;
    std::array<std::size_t, kRecordColumnCount> columnAt_{}; // each column's place in a row
    std::size_t trialTypeAt_ = static_cast<std::size_t>(-1);  // jsPsych's trial_type; none in a record file
};

} // namespace ml

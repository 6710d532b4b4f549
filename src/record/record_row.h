#pragma once

#include "settings/setting_table.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace ml {

/// The columns of a trial record other than the settings'.
enum class RecordColumn {
    Participant,
    RunStart,
    Trial,
    TrialStart,
    TrialEnd,
    Version,
    Build,
    InitialLength,
    Series,
    FinalLength,
    ConstantError,
    DurationMs,
    StepsUp,
    StepsDown,
    Typed,
    EndedBy,
    DisplayScale,
    ScreenWidth,
    ScreenHeight,
    Experiment,
    Condition,
    Repetition,
    Seed,
    Scheduled,
    Planned,
    Method,
    ComparisonLength,
    Response,
    Track,
    Reversal,
    Step,
    Categories,
    Reversals,
    MaxTrials,
    Discard,
};
inline constexpr std::size_t kFixedColumnCount = 35; // every RecordColumn

/// The record file's layouts, oldest first. A generation only ever adds
/// columns, at the end of the row: a file of any generation is read by every
/// reader, and appended to with its own columns.
inline constexpr int kFirstGeneration = 1;      // the first record files
inline constexpr int kExperimentGeneration = 2; // + experiment, condition, repetition, seed, scheduled
inline constexpr int kPlannedGeneration = 3;    // + planned: the experiment's number of trials
inline constexpr int kJudgmentGeneration = 4;   // + method, comparison_length, response
/// + track, reversal, and the adaptive method's step, categories, reversals,
/// max_trials and discard: the summary needs them to find a series' limens
/// and a staircase's estimate from the rows alone.
inline constexpr int kAdaptiveGeneration = 5;
inline constexpr int kCurrentGeneration = kAdaptiveGeneration;

/// One column of the file: a run or trial column or a setting's, and the
/// generation that added it.
struct RecordColumnDefinition {
    std::optional<RecordColumn> fixed;
    std::optional<Setting> setting;
    int generation = kFirstGeneration;
};

namespace record_columns {

using C = RecordColumn;
using S = Setting;

constexpr RecordColumnDefinition run(C column, int generation = kFirstGeneration) noexcept
{
    return {column, std::nullopt, generation};
}
constexpr RecordColumnDefinition of(S setting, int generation = kFirstGeneration) noexcept
{
    return {std::nullopt, setting, generation};
}

/// Every column in file order. A new column goes at the end, with a new
/// generation, whatever its setting's place in the settings table.
// clang-format off
inline constexpr RecordColumnDefinition kColumns[] = {
    run(C::Participant), run(C::RunStart), run(C::Trial), run(C::TrialStart), run(C::TrialEnd),
    run(C::Version), run(C::Build),
    of(S::FigureType), of(S::ShaftLength), of(S::ShaftWidth), of(S::Gap), of(S::FrameGray),
    of(S::FillGray), of(S::FinGray), of(S::FrameWidth), of(S::FinWidth), of(S::FinLength),
    of(S::FinAngle), of(S::InitialLength1), of(S::InitialLength2),
    run(C::InitialLength), run(C::Series), run(C::FinalLength), run(C::ConstantError),
    run(C::DurationMs), run(C::StepsUp), run(C::StepsDown), run(C::Typed), run(C::EndedBy),
    run(C::DisplayScale), run(C::ScreenWidth), run(C::ScreenHeight),
    run(C::Experiment, kExperimentGeneration), run(C::Condition, kExperimentGeneration),
    run(C::Repetition, kExperimentGeneration), run(C::Seed, kExperimentGeneration),
    run(C::Scheduled, kExperimentGeneration),
    run(C::Planned, kPlannedGeneration),
    run(C::Method, kJudgmentGeneration), run(C::ComparisonLength, kJudgmentGeneration),
    run(C::Response, kJudgmentGeneration),
    run(C::Track, kAdaptiveGeneration), run(C::Reversal, kAdaptiveGeneration),
    run(C::Step, kAdaptiveGeneration), run(C::Categories, kAdaptiveGeneration),
    run(C::Reversals, kAdaptiveGeneration), run(C::MaxTrials, kAdaptiveGeneration),
    run(C::Discard, kAdaptiveGeneration),
};
// clang-format on

/// Generations never go back along the row, and each one up to the current
/// adds at least one column.
constexpr bool generationsGrowAtTheEnd() noexcept
{
    int last = kFirstGeneration;
    for (const RecordColumnDefinition& column : kColumns) {
        if (column.generation < last || column.generation > last + 1)
            return false;
        last = column.generation;
    }
    return last == kCurrentGeneration;
}
static_assert(generationsGrowAtTheEnd(), "a new column goes at the end of the row, in a new generation");

/// Each run or trial column once, and each setting with a record column once
/// (and none without one).
constexpr bool eachColumnOnce() noexcept
{
    for (std::size_t c = 0; c < kFixedColumnCount; ++c) {
        std::size_t n = 0;
        for (const RecordColumnDefinition& column : kColumns)
            n += column.fixed && static_cast<std::size_t>(*column.fixed) == c ? 1 : 0;
        if (n != 1)
            return false;
    }
    for (const SettingRow& setting : settingRows()) {
        std::size_t n = 0;
        for (const RecordColumnDefinition& column : kColumns)
            n += column.setting == setting.id ? 1 : 0;
        if (n != (setting.column.empty() ? 0U : 1U))
            return false;
    }
    for (const RecordColumnDefinition& column : kColumns)
        if (column.fixed.has_value() == column.setting.has_value())
            return false;
    return true;
}
static_assert(eachColumnOnce(), "every record column, and every setting with a column, stands in the row once");

} // namespace record_columns

inline constexpr std::size_t kRecordColumnCount = std::size(record_columns::kColumns);

/// The number of columns a file of `generation` has (the first ones of the row).
constexpr std::size_t columnCountOf(int generation) noexcept
{
    std::size_t n = 0;
    for (const RecordColumnDefinition& column : record_columns::kColumns)
        n += column.generation <= generation ? 1 : 0;
    return n;
}

/// The generation that added the column at `index`.
constexpr int generationOf(std::size_t index) noexcept
{
    return record_columns::kColumns[index].generation;
}

/// Where a column stands in the row.
constexpr std::size_t columnIndex(RecordColumn column) noexcept
{
    for (std::size_t i = 0; i < kRecordColumnCount; ++i)
        if (record_columns::kColumns[i].fixed == column)
            return i;
    return kRecordColumnCount; // not reached: every column stands in the row
}

/// Where a recorded setting's column stands in the row.
constexpr std::size_t columnIndex(Setting setting) noexcept
{
    for (std::size_t i = 0; i < kRecordColumnCount; ++i)
        if (record_columns::kColumns[i].setting == setting)
            return i;
    return kRecordColumnCount; // not for a setting without a column
}

/// The setting whose column stands at `index`, if any.
constexpr std::optional<Setting> settingAt(std::size_t index) noexcept
{
    return record_columns::kColumns[index].setting;
}

/// The name in the header row of the column at `index` ("final_length").
std::string_view recordColumnName(std::size_t index) noexcept;

/// The column's name in the header row.
inline std::string_view columnName(RecordColumn column) noexcept
{
    return recordColumnName(columnIndex(column));
}

/// One trial: every cell as it goes into the file (UTF-8, unquoted).
struct RecordRow {
    std::array<std::string, kRecordColumnCount> cells;

    std::string& operator[](RecordColumn column) { return cells[columnIndex(column)]; }
    const std::string& operator[](RecordColumn column) const { return cells[columnIndex(column)]; }
    std::string& operator[](Setting setting) { return cells[columnIndex(setting)]; }
    const std::string& operator[](Setting setting) const { return cells[columnIndex(setting)]; }
};

/// A cell as RFC 4180 writes it: quoted, with inner quotes doubled, when it
/// holds a comma, a quote, a line break or leading/trailing space; else as is.
std::string csvField(std::string_view text);

/// The cells joined by commas, ended with CRLF.
std::string csvLine(const RecordRow& row);

/// The header row of a file of `generation` (today's when not given), ended
/// with CRLF: such a file is appended to with rows as long.
const std::string& recordHeader(int generation = kCurrentGeneration);

/// The first `count` cells of the row joined by commas, ended with CRLF.
std::string csvLine(const RecordRow& row, std::size_t count);

} // namespace ml

#pragma once

#include "form/setting_table.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ml {

/// The columns of a trial record other than the settings', in file order.
/// The run's columns come first (up to Build), then one column for each
/// recorded setting, in the settings table's order, then the trial's.
enum class RecordColumn {
    Participant,
    RunStart,
    Trial,
    TrialStart,
    TrialEnd,
    Version,
    Build,
    // the settings' columns stand here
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
    // An experiment's trial (empty outside one); added after the others, so
    // that readers of older files find those where they were.
    Experiment,
    Condition,
    Repetition,
    Seed,
    Scheduled,
};
inline constexpr std::size_t kRunColumnCount = 7;    // Participant … Build
inline constexpr std::size_t kFixedColumnCount = 24; // every RecordColumn
inline constexpr std::size_t kRecordColumnCount = kFixedColumnCount + kRecordedSettingCount;
/// The columns of files written before experiments: every one up to ScreenHeight.
inline constexpr std::size_t kExperimentColumnCount = 5; // Experiment … Scheduled
inline constexpr std::size_t kPlainRecordColumnCount = kRecordColumnCount - kExperimentColumnCount;

/// Where a column stands in the row.
constexpr std::size_t columnIndex(RecordColumn column) noexcept
{
    const auto i = static_cast<std::size_t>(column);
    return i < kRunColumnCount ? i : i + kRecordedSettingCount;
}

/// Where a recorded setting's column stands in the row (the recorded settings
/// lead the table: the table checks it).
constexpr std::size_t columnIndex(Setting setting) noexcept
{
    return kRunColumnCount + static_cast<std::size_t>(setting);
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

/// The header row, ended with CRLF.
const std::string& recordHeader();

/// The header row of files written before experiments (without their
/// columns), ended with CRLF: such a file is appended to with rows as long.
const std::string& plainRecordHeader();

/// The first `count` cells of the row joined by commas, ended with CRLF.
std::string csvLine(const RecordRow& row, std::size_t count);

} // namespace ml

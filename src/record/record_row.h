#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ml {

/// The columns of a trial record, in file order. Names are the header row's.
enum class RecordColumn {
    Participant,
    RunStart,
    Trial,
    TrialStart,
    TrialEnd,
    Version,
    Build,
    FigureType,
    ShaftLength,
    ShaftWidth,
    Gap,
    FrameGray,
    FillGray,
    FinGray,
    FrameWidth,
    FinWidth,
    FinLength,
    FinAngle,
    InitialLength1,
    InitialLength2,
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
};
inline constexpr std::size_t kRecordColumnCount = 32;

/// The column's name in the header row ("final_length").
std::string_view columnName(RecordColumn column) noexcept;

/// One trial: every cell as it goes into the file (UTF-8, unquoted).
struct RecordRow {
    std::array<std::string, kRecordColumnCount> cells;

    std::string& operator[](RecordColumn column) { return cells[static_cast<std::size_t>(column)]; }
    const std::string& operator[](RecordColumn column) const
    {
        return cells[static_cast<std::size_t>(column)];
    }
};

/// A cell as RFC 4180 writes it: quoted, with inner quotes doubled, when it
/// holds a comma, a quote, a line break or leading/trailing space; else as is.
std::string csvField(std::string_view text);

/// The cells joined by commas, ended with CRLF.
std::string csvLine(const RecordRow& row);

/// The header row, ended with CRLF.
const std::string& recordHeader();

} // namespace ml

/*
 * Turns a trial's cells into CSV text and builds the header rows that stand above them. Both go
 * through csvLine, so a header is quoted, joined and ended just like the rows beneath it. A
 * setting's column takes its name from the settings table, any other from kFixedNames, which is
 * indexed by RecordColumn's value and must keep that enum's order.
 */
#include "record/record_row.h"

#include <algorithm>

namespace ml {

namespace {

// clang-format off
constexpr std::array<std::string_view, kFixedColumnCount> kFixedNames = {
    "participant", "run_start", "trial", "trial_start", "trial_end", "version", "build",
    "initial_length", "series", "final_length", "constant_error", "duration_ms", "steps_up",
    "steps_down", "typed", "ended_by", "display_scale", "screen_width", "screen_height",
    "experiment", "condition", "repetition", "seed", "scheduled", "planned", "method",
    "comparison_length", "response", "track", "reversal", "step", "categories", "reversals",
    "max_trials", "discard",
};
// clang-format on
static_assert(static_cast<std::size_t>(RecordColumn::Discard) + 1 == kFixedColumnCount);

} // namespace

std::string_view recordColumnName(std::size_t index) noexcept
{
    const RecordColumnDefinition& column = record_columns::kColumns[index];
    if (column.setting)
        return settingRow(*column.setting).column;
    // eachColumnOnce has shown at compile time that a column without a setting has a fixed one, so
    // the dereference holds for an index below kRecordColumnCount.
    return kFixedNames[static_cast<std::size_t>(*column.fixed)];
}

std::string csvField(std::string_view text)
{
    // Leading or trailing spaces are quoted too, so that a spreadsheet that
    // trims unquoted cells keeps a setting text exactly as it was typed.
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos
        || (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote)
        return std::string(text);
    std::string out = "\"";
    for (const char c : text) {
        // An inner quote is written twice: a"b becomes "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string csvLine(const RecordRow& row)
{
    return csvLine(row, row.cells.size());
}

std::string csvLine(const RecordRow& row, std::size_t count)
{
    std::string line;
    // A count beyond the row writes every cell; a count of 0 leaves only the line end.
    for (std::size_t i = 0; i < count && i < row.cells.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csvField(row.cells[i]);
    }
    line += "\r\n";
    return line;
}

const std::string& recordHeader(int generation)
{
    // Built once, on the first call, so the references handed out stay valid until the program
    // ends. Generation g stands at g - 1 and takes the first columnCountOf(g) names: 32 for
    // generation 1, 48 for generation 5.
    static const std::array<std::string, kCurrentGeneration> headers = [] {
        std::array<std::string, kCurrentGeneration> all;
        RecordRow names;
        for (std::size_t i = 0; i < kRecordColumnCount; ++i)
            names.cells[i] = recordColumnName(i);
        for (int g = kFirstGeneration; g <= kCurrentGeneration; ++g)
            all[static_cast<std::size_t>(g - kFirstGeneration)] = csvLine(names, columnCountOf(g));
        return all;
    }();
    // Clamped to the known generations, which keeps the index inside the array: 0 gives generation
    // 1's header, 9 gives generation 5's.
    const int known = generation < kFirstGeneration ? kFirstGeneration : std::min(generation, kCurrentGeneration);
    return headers[static_cast<std::size_t>(known - kFirstGeneration)];
}

} // namespace ml

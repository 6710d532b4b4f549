#include "record/record_row.h"

namespace ml {

std::string_view columnName(RecordColumn column) noexcept
{
    // clang-format off
    static constexpr std::array<std::string_view, kRecordColumnCount> kNames = {
        "participant", "run_start", "trial", "trial_start", "trial_end", "version", "build",
        "figure_type", "shaft_length", "shaft_width", "gap", "frame_gray", "fill_gray", "fin_gray",
        "frame_width", "fin_width", "fin_length", "fin_angle", "initial_length_1", "initial_length_2",
        "initial_length", "series", "final_length", "constant_error", "duration_ms", "steps_up",
        "steps_down", "typed", "ended_by", "display_scale", "screen_width", "screen_height",
    };
    // clang-format on
    return kNames[static_cast<std::size_t>(column)];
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
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string csvLine(const RecordRow& row)
{
    std::string line;
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        if (i > 0)
            line += ',';
        line += csvField(row.cells[i]);
    }
    line += "\r\n";
    return line;
}

const std::string& recordHeader()
{
    static const std::string header = [] {
        RecordRow names;
        for (std::size_t i = 0; i < kRecordColumnCount; ++i)
            names.cells[i] = columnName(static_cast<RecordColumn>(i));
        return csvLine(names);
    }();
    return header;
}

} // namespace ml

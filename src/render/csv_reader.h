#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ml::render {

/// One row of a CSV file and the line it starts on (1-based).
struct CsvRecord {
    int line = 0;
    std::vector<std::string> cells;
};

/// A CSV text that cannot be split into rows; line says where.
class CsvSyntaxError : public std::runtime_error {
public:
    CsvSyntaxError(int line, const std::string& message)
        : std::runtime_error(message)
        , line(line)
    {
    }
    int line;
};

/// Splits CSV text into rows: cells separated by commas, rows by LF or CRLF;
/// a cell in double quotes may hold commas, line breaks and "" for a quote.
/// Cells are kept exactly, spaces included. Empty lines are skipped and a
/// leading UTF-8 byte-order mark (as spreadsheets write) is ignored. Throws
/// CsvSyntaxError for a quote left open or text after a closing quote.
std::vector<CsvRecord> parseCsv(std::string_view text);

} // namespace ml::render

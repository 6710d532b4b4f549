#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ml {

/// One row of a CSV file and the line it starts on (1-based; 64 bits, as a
/// record file appended to for long enough passes 2^31 lines).
struct CsvRecord {
    std::int64_t line = 0;
    std::vector<std::string> cells;
};

/// A row that cannot be read; line says where it starts.
class CsvSyntaxError : public std::runtime_error {
public:
    CsvSyntaxError(std::int64_t line, const std::string& message)
        : std::runtime_error(message)
        , line(line)
    {
    }
    std::int64_t line;
};

/// The longest row a CSV file may have, in bytes, line ends inside quotes
/// included: far beyond any row of settings and a file name, and small
/// enough that no input, however long or endless, makes the reader hold more.
inline constexpr std::size_t kMaxCsvRowBytes = 65536;

/// Reads CSV rows one at a time from a stream or a text, holding one row at most:
/// cells separated by commas, rows by LF, CRLF or a lone CR (old spreadsheets
/// write that); a cell in double quotes may hold commas, line breaks and ""
/// for a quote. Cells are kept exactly, spaces included. Empty lines are
/// skipped and a leading UTF-8 byte-order mark (as spreadsheets write) is
/// ignored.
class CsvReader {
public:
    explicit CsvReader(std::istream& in);
    /// Over text already in memory, which must outlive the reader: no stream
    /// is made, so that the web page links none of their machinery.
    explicit CsvReader(std::string_view text);

    /// The next row, or nullopt at the end of the input. Throws CsvSyntaxError
    /// for a quote left open, text after a closing quote or a row longer than
    /// kMaxCsvRowBytes; the next call goes on after that row (for an open
    /// quote or a long row, after the line the fault was noticed on).
    std::optional<CsvRecord> next();

private:
    void skipByteOrderMark();
    int peek();
    int bump();
    int take();
    bool atLineEnd();
    void skipLineEnd();
    void skipRestOfLine();
    [[noreturn]] void fail(std::int64_t line, const std::string& message);
    std::string cell();
    std::string quotedCell();

    std::streambuf* in_ = nullptr; // null: the text below, from at_ to end_
    const char* at_ = nullptr;
    const char* end_ = nullptr;
    std::int64_t line_ = 1;
    std::int64_t rowLine_ = 1; // where the row being read starts
    std::size_t rowBytes_ = 0;
    bool skipLine_ = false; // after a fault, until the line it was noticed on ends
};

} // namespace ml

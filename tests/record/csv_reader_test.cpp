#include "record/csv_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>

namespace ml {
namespace {

/// Every row as "line:cell|cell", every fault as "line!message", in order.
std::vector<std::string> readRows(CsvReader& reader)
{
    std::vector<std::string> out;
    for (;;) {
        try {
            const std::optional<CsvRecord> row = reader.next();
            if (!row)
                return out;
            std::string shown = std::to_string(row->line) + ':';
            for (std::size_t i = 0; i < row->cells.size(); ++i)
                shown += (i == 0 ? "" : "|") + row->cells[i];
            out.push_back(shown);
        } catch (const CsvSyntaxError& e) {
            out.push_back(std::to_string(e.line) + '!' + e.what());
        }
    }
}

std::vector<std::string> readAll(std::istream& in)
{
    CsvReader reader(in);
    return readRows(reader);
}

/// The rows read through a stream, which the reader over the text itself
/// must read alike.
std::vector<std::string> readAll(const std::string& text)
{
    std::istringstream in(text);
    const std::vector<std::string> rows = readAll(in);
    CsvReader fromText{std::string_view(text)};
    EXPECT_EQ(readRows(fromText), rows) << "read from the text itself";
    return rows;
}

using Rows = std::vector<std::string>;

TEST(CsvReader, SplitsRowsAndCellsAndCountsLines)
{
    // clang-format off
    const struct { const char* name; std::string text; Rows rows; } cases[] = {
        {"no final line end",      "a,b\n1,2",              {"1:a|b", "2:1|2"}},
        {"empty cells kept",       ",x,\n",                 {"1:|x|"}},
        {"spaces kept",            " a , b\n",              {"1: a | b"}},
        {"blank lines skipped",    "\n\na\r\n\r\nb\n\n",    {"3:a", "5:b"}},
        {"quoted comma and quote", "\"a,b\",\"say \"\"hi\"\"\"\n", {"1:a,b|say \"hi\""}},
        {"quoted line break",      "\"two\nlines\",x\ny\n", {"1:two\nlines|x", "3:y"}},
        {"empty quoted cell",      "\"\",a\n",              {"1:|a"}},
        {"lone CR ends a line",    "a\rb\r\rc",             {"1:a", "2:b", "4:c"}},
        {"quoted CR and CRLF",     "\"a\rb\r\nc\",d\re\n",  {"1:a\rb\r\nc|d", "4:e"}},
        {"NUL kept in a cell",     std::string("a\0b,c\n", 6), {std::string("1:a\0b|c", 7)}},
        {"byte-order mark",        "\xEF\xBB\xBFoutput\n",  {"1:output"}},
        {"a mark's start only",    "\xEF\xBB" "x\n",        {"1:\xEF\xBBx"}},
        {"longest row",            std::string(kMaxCsvRowBytes, 'x') + "\ny", {"1:" + std::string(kMaxCsvRowBytes, 'x'), "2:y"}},
        {"nothing",                "",                      {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readAll(c.text), c.rows);
    }
}

TEST(CsvReader, ReportsABrokenRowAtItsLineAndGoesOn)
{
    const std::string tooLong = "row longer than " + std::to_string(kMaxCsvRowBytes) + " bytes";
    // clang-format off
    const struct { const char* name; std::string text; Rows rows; } cases[] = {
        {"quote left open",      "a\n\"open\nstill open",     {"1:a", "2!quoted cell not closed"}},
        {"text after a quote",   "a\n\"x\"y,1\nb\n",          {"1:a", "2!text after a closing quote", "3:b"}},
        {"after a quoted break", "\"two\nlines\" x\nz\n",     {"2!text after a closing quote", "3:z"}},
        {"row one byte too long", "a\n" + std::string(kMaxCsvRowBytes + 1, 'x') + "\r\nb\n", {"1:a", "2!" + tooLong, "3:b"}},
        {"long quoted row, at its start", "a\n\"" + std::string(kMaxCsvRowBytes, '\n') + "\"\n", {"1:a", "2!" + tooLong}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rows rows = readAll(c.text);
        ASSERT_GE(rows.size(), c.rows.size());
        EXPECT_EQ(Rows(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(c.rows.size())), c.rows);
    }
}

/// An input that never ends: one byte, over and over, counting how many
/// were taken.
class EndlessInput final : public std::streambuf {
public:
    explicit EndlessInput(char byte)
    {
        buffer_.fill(byte);
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    }
    std::size_t taken() const
    {
        return refills_ * buffer_.size() + static_cast<std::size_t>(gptr() - eback());
    }

protected:
    int_type underflow() override
    {
        ++refills_;
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    std::array<char, 4096> buffer_{};
    std::size_t refills_ = 0;
};

TEST(CsvReader, AnEndlessLineIsRefusedAfterTheLimitWithoutReadingOn)
{
    for (const char byte : {'\0', 'a', ','}) {
        SCOPED_TRACE(static_cast<int>(byte));
        EndlessInput endless(byte);
        std::istream in(&endless);
        CsvReader reader(in);
        EXPECT_THROW(reader.next(), CsvSyntaxError);
        EXPECT_LE(endless.taken(), kMaxCsvRowBytes + 1);
    }
}

/// Blank lines, as many as asked for (more than a file holds in memory),
/// then the tail's text.
class BlankLinesThen final : public std::streambuf {
public:
    BlankLinesThen(std::uint64_t lines, std::string tail)
        : left_(lines)
        , tail_(std::move(tail))
    {
        blanks_.fill('\n');
    }

protected:
    int_type underflow() override
    {
        if (left_ > 0) {
            const std::size_t count
                = static_cast<std::size_t>(std::min<std::uint64_t>(left_, blanks_.size()));
            left_ -= count;
            setg(blanks_.data(), blanks_.data(), blanks_.data() + count);
        } else if (!tailGiven_) {
            tailGiven_ = true;
            setg(tail_.data(), tail_.data(), tail_.data() + tail_.size());
        }
        return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

private:
    std::array<char, 65536> blanks_{};
    std::uint64_t left_;
    std::string tail_;
    bool tailGiven_ = false;
};

TEST(CsvReader, CountsLinesPastTheRangeOf32Bits)
{
    // A record file appended to for long enough: 2^31 lines, then a row and
    // a broken one, each named by its own line.
#if defined(__EMSCRIPTEN__) || defined(_WIN32) || defined(__aarch64__)
    // These builds' tests run emulated (Node.js, Wine, qemu), where reading
    // 2^31 lines takes minutes; the native and sanitized builds count them.
    GTEST_SKIP() << "2^31 lines are counted by the native builds";
#endif
    BlankLinesThen blanks(std::uint64_t{1} << 31, "a,b\n\"open");
    std::istream in(&blanks);
    EXPECT_EQ(readAll(in), (Rows{"2147483649:a|b", "2147483650!quoted cell not closed"}));
}

/// splitmix64: the same inputs on every run.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : state_(seed)
    {
    }
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

private:
    std::uint64_t state_;
};

/// Text made mostly of what steers the reader: separators, quotes, line
/// ends, NUL, pieces of a byte-order mark, and now and then a run long
/// enough to pass the row limit.
std::string fuzzInput(Random& random)
{
    static constexpr char kPieces[] = {',', '"', '\r', '\n', '\0', '\xEF', '\xBB', '\xBF', 'a', '1'};
    std::string text;
    if (random.below(4) == 0)
        text = "\xEF\xBB\xBF";
    const std::size_t length = random.below(2000);
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t pick = random.below(sizeof kPieces + 3);
        if (pick < sizeof kPieces)
            text += kPieces[pick];
        else if (pick == sizeof kPieces && random.below(50) == 0)
            text.append(kMaxCsvRowBytes - 100 + random.below(200), random.below(2) == 0 ? 'x' : '"');
        else
            text += static_cast<char>(random.below(256));
    }
    return text;
}

TEST(CsvReader, FuzzedInputsEndWithBoundedRowsAndLines)
{
    Random random(20260518);
    for (int round = 0; round < 1500; ++round) {
        const std::string text = fuzzInput(random);
        SCOPED_TRACE(round);
        std::istringstream in(text);
        CsvReader reader(in);
        // Every call takes at least one byte or ends the input.
        const std::size_t maxCalls = text.size() + 2;
        std::size_t calls = 0;
        std::int64_t lastLine = 0;
        for (bool more = true; more; ++calls) {
            ASSERT_LT(calls, maxCalls) << "the reader stopped making progress";
            try {
                const std::optional<CsvRecord> row = reader.next();
                more = row.has_value();
                if (!row)
                    break;
                std::size_t bytes = 0;
                for (const std::string& cell : row->cells)
                    bytes += cell.size();
                ASSERT_LE(bytes, kMaxCsvRowBytes);
                ASSERT_GT(row->line, lastLine);
                lastLine = row->line;
            } catch (const CsvSyntaxError& e) {
                ASSERT_GE(e.line, 1);
                ASSERT_LE(e.line, static_cast<std::int64_t>(text.size()) + 1);
            }
        }
        readAll(text); // the text itself read as the stream
    }
}

} // namespace
} // namespace ml

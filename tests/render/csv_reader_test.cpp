/*
 * Gives text straight to parseCsv, without files. Accepted text is compared as pairs of line
 * number and cells; broken text must end in a CsvSyntaxError carrying the right line and message.
 */
#include "render/csv_reader.h"

#include <gtest/gtest.h>

namespace ml::render {
namespace {

using Rows = std::vector<std::pair<int, std::vector<std::string>>>;

// Turns the records into pairs and vectors, which can be compared with == and printed by the test
// library.
Rows rowsOf(const std::string& text)
{
    Rows rows;
    for (const CsvRecord& record : parseCsv(text))
        rows.emplace_back(record.line, record.cells);
    return rows;
}

TEST(CsvReader, SplitsRowsAndCellsAndCountsLines)
{
    // clang-format off
    const struct { const char* name; const char* text; Rows rows; } cases[] = {
        {"no final line end",      "a,b\n1,2",              {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"empty cells kept",       ",x,\n",                 {{1, {"", "x", ""}}}},
        {"spaces kept",            " a , b\n",              {{1, {" a ", " b"}}}},
        {"blank lines skipped",    "\n\na\r\n\r\nb\n\n",    {{3, {"a"}}, {5, {"b"}}}},
        {"quoted comma and quote", "\"a,b\",\"say \"\"hi\"\"\"\n", {{1, {"a,b", "say \"hi\""}}}},
        {"quoted line break",      "\"two\nlines\",x\ny\n", {{1, {"two\nlines", "x"}}, {3, {"y"}}}},
        {"empty quoted cell",      "\"\",a\n",              {{1, {"", "a"}}}},
        {"lone CR kept",           "a\rb\n",                {{1, {"a\rb"}}}},
        {"byte-order mark",        "\xEF\xBB\xBFoutput\n",  {{1, {"output"}}}},
        {"nothing",                "",                      {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A row's number is the line it starts on. Skipped blank lines still count, giving 3 and
        // 5, and a row with a quoted line break spans two lines, so the next is 3.
        EXPECT_EQ(rowsOf(c.text), c.rows);
    }
}

TEST(CsvReader, RejectsBrokenQuotesAtTheirLine)
{
    // clang-format off
    const struct { const char* text; int line; const char* message; } cases[] = {
        {"a\n\"open\nstill open",  2, "quoted cell not closed"},
        {"a\n\"x\"y,1\n",          2, "text after a closing quote"},
        {"\"two\nlines\" x\n",     2, "text after a closing quote"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseCsv(c.text);
            // Reached if parseCsv returns normally.
            ADD_FAILURE() << "accepted";
        } catch (const CsvSyntaxError& e) {
            EXPECT_EQ(e.line, c.line);
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
} // namespace ml::render

/*
 * Lays out and quotes text cells for tables. alignedColumns goes over the rows twice, first for
 * the widths and then for the text; participantWord and csvCell quote a value only when its
 * content calls for it, doubling any quotes inside.
 */
#include "summary/table_text.h"

#include <algorithm>

namespace ml::summary {

std::string alignedColumns(const std::vector<std::vector<std::string>>& rows, std::size_t leftColumns)
{
    const std::size_t columns = rows.empty() ? 0 : rows.front().size();
    std::vector<std::size_t> widths(columns, 0);
    // Widths count bytes, so a character of several UTF-8 bytes counts more than once. The first
    // row sets the number of columns read from all rows.
    for (const auto& row : rows)
        for (std::size_t i = 0; i < columns; ++i)
            widths[i] = std::max(widths[i], row[i].size());
    std::string table;
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < columns; ++i) {
            const std::string padding(widths[i] - row[i].size(), ' ');
            if (i != 0)
                table += "  ";
            if (i < leftColumns)
                table += row[i] + (i + 1 == columns ? "" : padding);
            else
                table += padding + row[i];
        }
        table += '\n';
    }
    return table;
}

std::string participantWord(const std::string& id)
{
    if (!id.empty() && id.find_first_of(" \t\"'") == std::string::npos)
        return id;
    std::string word = "\"";
    // A quote inside is doubled: a"b becomes "a""b". An empty ID skips the loop and comes out as
    // "".
    for (const char c : id)
        word += c == '"' ? std::string("\"\"") : std::string(1, c);
    return word + '"';
}

std::string csvCell(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string cell = "\"";
    for (const char c : text)
        cell += c == '"' ? std::string("\"\"") : std::string(1, c);
    return cell + '"';
}

} // namespace ml::summary

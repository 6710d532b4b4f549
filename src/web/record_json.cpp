/*
 * Writes the record's columns and rows as JSON text; both functions walk the same column index, so
 * a row's keys come in the order of the names that the header's "columns" array lists.
 */
#include "web/record_json.h"

#include "web/json_text.h"

namespace ml::web {

std::string recordRowJson(const RecordRow& row)
{
    JsonText out;
    out << '{';
    for (std::size_t i = 0; i < kRecordColumnCount; ++i) {
        if (i > 0)
            out << ',';
        out.quoted(recordColumnName(i)) << ':';
        out.quoted(row.cells[i]);
    }
    out << '}';
    return out.take();
}

std::string recordHeaderJson()
{
    JsonText out;
    out << "{\"columns\":[";
    for (std::size_t i = 0; i < kRecordColumnCount; ++i) {
        if (i > 0)
            out << ',';
        out.quoted(recordColumnName(i));
    }
    out << "],\"csv\":";
    out.quoted(recordHeader()) << '}';
    return out.take();
}

} // namespace ml::web

#include "web/record_json.h"

#include "web/json_text.h"

namespace ml::web {

std::string recordRowJson(const RecordRow& row)
{
    std::string out = "{";
    for (std::size_t i = 0; i < kRecordColumnCount; ++i) {
        if (i > 0)
            out += ',';
        out += jsonString(recordColumnName(i)) + ':' + jsonString(row.cells[i]);
    }
    return out + '}';
}

std::string recordHeaderJson()
{
    std::string out = "{\"columns\":[";
    for (std::size_t i = 0; i < kRecordColumnCount; ++i) {
        if (i > 0)
            out += ',';
        out += jsonString(recordColumnName(i));
    }
    return out + "],\"csv\":" + jsonString(recordHeader()) + '}';
}

} // namespace ml::web

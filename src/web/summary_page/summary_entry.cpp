// The summary page's one entry point: the record files the page has put
// into the module's file system, summarised by the same code as
// muller-lyer-render --summary.
#include "web/summary_page/summary_json.h"

#include <emscripten.h>

#include <string>
#include <vector>

extern "C" {

/// paths: the files' paths, one a line. The JSON (summaryJson) stays valid
/// until the next call.
EMSCRIPTEN_KEEPALIVE const char* ml_summary_json(const char* paths)
{
    static std::string json;
    std::vector<std::string> files;
    std::string text(paths);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        files.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    json = ml::web::summaryJson(files);
    return json.c_str();
}

} // extern "C"

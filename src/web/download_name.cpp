#include "web/download_name.h"

#include <algorithm>

namespace ml::web {

std::optional<std::string> downloadName(std::string_view typedPath)
{
    const std::size_t slash = typedPath.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? typedPath : typedPath.substr(slash + 1);
    if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.back() == '.')
        return std::nullopt;
    const bool refused = std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
    });
    if (refused)
        return std::nullopt;
    return std::string(name);
}

} // namespace ml::web

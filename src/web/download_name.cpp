#include "web/download_name.h"

#include <algorithm>

namespace ml::web {

namespace {

// 255 bytes is the longest name every file system takes; a browser writes
// the file as "<name>.crdownload" until it has it all, and cancels the
// download when that name is refused.
constexpr std::size_t kLongestFileName = 255 - std::string_view(".crdownload").size();

bool continuesCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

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

std::string fittedFileName(std::string_view name)
{
    if (name.size() <= kLongestFileName)
        return std::string(name);
    // An "extension" as long as half the limit is part of the name, not a type.
    const std::size_t dot = name.find_last_of('.');
    const bool hasExtension
        = dot != std::string_view::npos && dot > 0 && name.size() - dot < kLongestFileName / 2;
    const std::string_view extension = hasExtension ? name.substr(dot) : std::string_view();
    const std::string_view stem = name.substr(0, name.size() - extension.size());
    const std::size_t room = kLongestFileName - extension.size();
    // Each cut moves to the nearest character boundary inside the room, so no
    // character is split and the whole stays within it.
    std::size_t headEnd = room / 2;
    while (headEnd > 0 && continuesCharacter(stem[headEnd]))
        --headEnd;
    std::size_t tailStart = stem.size() - (room - headEnd);
    while (tailStart < stem.size() && continuesCharacter(stem[tailStart]))
        ++tailStart;
    return std::string(stem.substr(0, headEnd)) + std::string(stem.substr(tailStart))
        + std::string(extension);
}

} // namespace ml::web

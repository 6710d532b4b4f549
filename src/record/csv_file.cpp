/*
 * Checks the path's file-system entry before opening the caller's stream, so a missing name or a
 * folder is reported as text and the stream stays untouched.
 */
#include "record/csv_file.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#ifdef _WIN32
#include "platform/win32/wide_text.h"

#include <filesystem>
#include <windows.h>
#endif

namespace ml {

std::string openCsvFile(const std::string& path, std::ifstream& in)
{
#ifdef _WIN32
    // The name is UTF-8: opened through its UTF-16 form, as every file of
    // the program, not the ANSI code page's.
    const std::wstring wide = widenName(path);
    const DWORD attributes = wide.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(wide.c_str());
    // Every failed lookup, an empty wide name included, is reported as ENOENT, whatever the
    // system's own reason.
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return std::string("cannot read: ") + std::strerror(ENOENT);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return std::string("cannot read: ") + std::strerror(EISDIR);
    // Binary mode keeps CRLF pairs as stored; CsvReader handles both line-end bytes itself.
    in.open(std::filesystem::path(wide), std::ios::binary);
#else
    struct stat entry { };
    if (::stat(path.c_str(), &entry) != 0)
        return std::string("cannot read: ") + std::strerror(errno);
    if (S_ISDIR(entry.st_mode))
        return std::string("cannot read: ") + std::strerror(EISDIR);
    in.open(path, std::ios::binary);
#endif
    // The lookup can succeed and the open still fail, for instance without read permission.
    if (!in)
        return std::string("cannot read: ") + std::strerror(errno);
    return {};
}

} // namespace ml

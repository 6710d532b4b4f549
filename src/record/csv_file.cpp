#include "record/csv_file.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace ml {

std::string openCsvFile(const std::string& path, std::ifstream& in)
{
    struct stat entry { };
    if (::stat(path.c_str(), &entry) != 0)
        return std::string("cannot read: ") + std::strerror(errno);
    if (S_ISDIR(entry.st_mode))
        return std::string("cannot read: ") + std::strerror(EISDIR);
    in.open(path, std::ios::binary);
    if (!in)
        return std::string("cannot read: ") + std::strerror(errno);
    return {};
}

} // namespace ml

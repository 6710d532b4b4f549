/*
 * Reduces a path to a value that can be compared: device and inode where stat() finds a file or
 * folder, else the folder's canonical path with the name. stat() follows links, so a link and its
 * target come out equal.
 */
#include "render/file_identity.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace ml::render {

std::optional<FileIdentity> FileIdentity::of(const std::string& path)
{
    struct stat entry { };
    if (::stat(path.c_str(), &entry) == 0) {
        if (!S_ISREG(entry.st_mode) && !S_ISDIR(entry.st_mode))
            return std::nullopt;
        return FileIdentity{entry.st_dev, entry.st_ino, {}};
    }
    // Not there yet (or not reachable): the same folder and name would
    // create the same file.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char canonical[PATH_MAX];
    // Without a folder to resolve, the path is compared as it is spelled.
    if (::realpath(folder.c_str(), canonical) == nullptr)
        return FileIdentity{0, 0, path};
    return FileIdentity{0, 0, std::string(canonical) + '/' + name};
}

bool namesOpenFile(const std::string& path, int fd)
{
    struct stat named { };
    struct stat open { };
    return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev
        && named.st_ino == open.st_ino;
}

} // namespace ml::render

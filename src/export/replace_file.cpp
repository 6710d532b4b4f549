#include "export/replace_file.h"

#include "export/file_sink.h"
#include "export/write_all.h"
#include "export/write_signals.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace ml {

namespace {

/// As many links in a row as the system itself follows before giving up.
constexpr int kMaxLinkHops = 40;

/// Longest name a temporary file's stem keeps of the target's, so that
/// ".<name>.XXXXXX" stays within the usual 255-byte limit for a name.
constexpr std::size_t kMaxStemBytes = 240;

struct PathParts {
    std::string folder; // with its trailing '/', or empty for the current folder
    std::string name;
};

PathParts splitPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {std::string(), path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

/// Follows symbolic links at path itself (its folders resolve as usual) to the
/// file the last one names, which need not exist yet: saving through a link
/// writes the file it points to and keeps the link. nullopt for a loop or a
/// link that cannot be read.
std::optional<std::string> followLinks(std::string path)
{
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat entry { };
        if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode))
            return path; // whatever is (or is not) there, the caller looks at it
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        // A relative link is relative to the folder that holds the link.
        path = target.front() == '/' ? target : splitPath(path).folder + target;
    }
    return std::nullopt;
}

/// The first maxBytes bytes of name at most, never ending inside a UTF-8
/// character: a cut character would make a name some file systems refuse.
std::string utf8Prefix(const std::string& name, std::size_t maxBytes)
{
    if (name.size() <= maxBytes)
        return name;
    std::size_t cut = maxBytes;
    // A character has at most three continuation bytes (10xxxxxx) after its
    // first; back up to that first byte when the cut falls after it.
    for (int i = 0; i < 3 && cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80; ++i)
        --cut;
    return name.substr(0, cut);
}

std::uint64_t nextRandom()
{
    // splitmix64 over the clock, the process and a counter: the names only
    // need to differ, and O_EXCL catches the rare clash.
    static std::uint64_t state
        = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ (static_cast<std::uint64_t>(::getpid()) << 32);
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

/// Creates ".<name>.XXXXXX" in folder. Unlike mkstemp's 0600, mode 0666 lets
/// the umask and the folder's default ACL decide, as they would for a plain
/// create. Returns -1 with errno when the folder refuses new files.
int createTemporary(const std::string& folder, const std::string& name, std::string& tempPath)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::string stem = folder + '.' + utf8Prefix(name, kMaxStemBytes) + '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = stem;
        std::uint64_t bits = nextRandom();
        for (int i = 0; i < 6; ++i, bits /= 62)
            tempPath += kAlphabet[bits % 62];
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

/// Gives the new file the old one's owner and group where the process may
/// (root may give any; a user may give a group of their own), and always its
/// permission bits.
bool takeOverOwnerAndMode(int fd, const struct stat& old)
{
    // "May not" is EPERM, or EINVAL for an owner this system cannot map.
    const auto mayNot = [] { return errno == EPERM || errno == EINVAL; };
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (!mayNot())
            return false;
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0 && !mayNot())
            return false;
    }
    // Last: a change of owner clears set-id bits.
    return ::fchmod(fd, old.st_mode & 0777) == 0;
}

/// The names of path's extended attributes, or nullopt when they cannot be
/// read; none on a file system without them.
std::optional<std::vector<std::string>> attributeNames(const std::string& path)
{
    for (;;) {
        const ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional(std::vector<std::string>()) : std::nullopt;
        std::string list(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::listxattr(path.c_str(), list.data(), list.size());
        if (got < 0 && errno == ERANGE)
            continue; // one was added meanwhile
        if (got < 0)
            return std::nullopt;
        std::vector<std::string> names;
        for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
            const std::size_t end = list.find('\0', at);
            names.push_back(list.substr(at, end - at));
            at = end + 1;
        }
        return names;
    }
}

/// The ACL that permission checks use lives in this attribute; copying the
/// attributes therefore copies it.
constexpr char kAccessAcl[] = "system.posix_acl_access";

/// Gives the new file the old one's extended attributes: its ACL, labels and
/// user attributes. After the mode, as an ACL sets the group bits itself.
bool takeOverAttributes(int fd, const std::string& oldPath)
{
    const std::optional<std::vector<std::string>> names = attributeNames(oldPath);
    if (!names)
        return false;
    bool hasAcl = false;
    for (const std::string& name : *names) {
        std::vector<char> value(256);
        ssize_t size;
        while ((size = ::getxattr(oldPath.c_str(), name.c_str(), value.data(), value.size())) < 0
               && errno == ERANGE) {
            const ssize_t needed = ::getxattr(oldPath.c_str(), name.c_str(), nullptr, 0);
            if (needed < 0)
                return false;
            value.resize(static_cast<std::size_t>(needed) + 1);
        }
        if (size < 0) {
            if (errno == ENODATA)
                continue; // removed meanwhile
            return false;
        }
        if (::fsetxattr(fd, name.c_str(), value.data(), static_cast<std::size_t>(size), 0) != 0)
            return false;
        hasAcl = hasAcl || name == kAccessAcl;
    }
    // A folder's default ACL gives a new file one that the old file did not have.
    if (!hasAcl && ::fremovexattr(fd, kAccessAcl) != 0 && errno != ENODATA && errno != ENOTSUP)
        return false;
    return true;
}

/// Makes the rename itself durable; the new file is complete either way, so
/// a failure here is not worth reporting.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

/// Truncates and overwrites what is at path: a device, a pipe, or a regular
/// file that should not be replaced. Never blocks: a pipe with no reader (or
/// a line without a carrier) is refused at once, and a pipe or device that
/// has not taken every byte by the deadline fails the write.
ReplaceResult writeInPlace(const std::string& path, std::span<const std::uint8_t> bytes, FileSink& sink,
                           bool regular, std::chrono::milliseconds patience)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ReplaceResult::CannotCreate;
    const auto deadline = patience == kWaitForReader ? std::chrono::steady_clock::time_point::max()
                                                     : std::chrono::steady_clock::now() + patience;
    bool complete = writeAll(sink, fd, bytes, deadline);
    // Only a file on a disk has data to push out; a device or pipe refuses.
    if (complete && regular)
        complete = sink.sync(fd) == 0;
    if (sink.close(fd) != 0)
        complete = false;
    return complete ? ReplaceResult::Replaced : ReplaceResult::WriteFailed;
}

/// A folder may refuse the rename when (sticky, like /tmp) it lets only a
/// file's owner replace it, while the file itself is writable.
bool refusedByFolder(int error)
{
    return error == EACCES || error == EPERM;
}

} // namespace

ReplaceResult replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, FileSink& sink,
                          std::chrono::milliseconds devicePatience)
{
    const WriteSignalGuard signals;
    // An empty path, or one ending in "/", names no file.
    if (splitPath(path).name.empty())
        return ReplaceResult::CannotCreate;
    // A pipe or device is written through the path as given: the system
    // follows links such as /dev/stdout to what they stand for, where the
    // text of /proc/self/fd/1 ("pipe:[…]") names no file.
    if (struct stat stream{};
        ::stat(path.c_str(), &stream) == 0 && !S_ISREG(stream.st_mode) && !S_ISDIR(stream.st_mode)) {
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
            return ReplaceResult::CannotCreate;
        return writeInPlace(path, bytes, sink, false, devicePatience);
    }
    const std::optional<std::string> resolved = followLinks(path);
    if (!resolved)
        return ReplaceResult::CannotCreate;
    const std::string& target = *resolved;
    const auto [folder, name] = splitPath(target);
    if (name.empty())
        return ReplaceResult::CannotCreate;

    // Refuse what a plain create-and-truncate would refuse, before writing
    // anything: a folder, or a file we may not write.
    std::optional<struct stat> old;
    struct stat existing { };
    if (::stat(target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return ReplaceResult::CannotCreate;
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return ReplaceResult::CannotCreate;
        // A device or a pipe has no contents to replace (it may have become one meanwhile).
        if (!S_ISREG(existing.st_mode))
            return writeInPlace(target, bytes, sink, false, devicePatience);
        // A replace would give only this name the new image.
        if (existing.st_nlink > 1)
            return writeInPlace(target, bytes, sink, true, devicePatience);
        old = existing;
    } else if (errno != ENOENT) {
        // A folder on the way that is missing, a file, unreadable, or a name
        // too long: creating the file would fail the same way.
        return ReplaceResult::CannotCreate;
    }

    std::string tempPath;
    const int fd = createTemporary(folder, name, tempPath);
    if (fd < 0) {
        // No permission, no free inode, a quota: the file itself can still
        // take the new image.
        if (old)
            return writeInPlace(target, bytes, sink, true, devicePatience);
        return ReplaceResult::CannotCreate;
    }
    // Overwriting keeps a file's owner, permissions and attributes; the
    // replacement should too, or else the file is overwritten after all.
    if (old && !(takeOverOwnerAndMode(fd, *old) && takeOverAttributes(fd, target))) {
        sink.close(fd);
        ::unlink(tempPath.c_str());
        return writeInPlace(target, bytes, sink, true, devicePatience);
    }

    bool complete = writeAll(sink, fd, bytes) && sink.sync(fd) == 0;
    if (sink.close(fd) != 0)
        complete = false;
    if (!complete) {
        ::unlink(tempPath.c_str());
        return ReplaceResult::WriteFailed;
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(tempPath.c_str());
        if (old && refusedByFolder(error))
            return writeInPlace(target, bytes, sink, true, devicePatience);
        // Otherwise the target changed under us (it became a folder).
        return ReplaceResult::CannotCreate;
    }
    syncFolder(folder);
    return ReplaceResult::Replaced;
}

} // namespace ml

#include "export/replace_file.h"

#include "export/file_sink.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ml {

namespace {

/// Writes every byte, going on after partial writes and interruptions.
bool writeAll(FileSink& sink, int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = sink.write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero bytes for a non-empty request means the device takes no more.
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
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

/// Creates ".<name>.XXXXXX" next to the target. Unlike mkstemp's 0600, mode
/// 0666 lets the umask and the folder's default ACL decide, as they would for
/// a plain create. Returns -1 when the folder refuses new files.
int createTemporary(const std::string& folder, const std::string& name, std::string& tempPath)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Keeps ".<name>.XXXXXX" within the usual 255-byte limit for a name.
    const std::string stem = folder + '.' + name.substr(0, 240) + '.';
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

ReplaceResult writeInPlace(const std::string& path, std::span<const std::uint8_t> bytes, FileSink& sink)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        return ReplaceResult::CannotCreate;
    bool complete = writeAll(sink, fd, bytes);
    if (sink.close(fd) != 0)
        complete = false;
    return complete ? ReplaceResult::Replaced : ReplaceResult::WriteFailed;
}

} // namespace

ReplaceResult replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, FileSink& sink)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // An empty path, or one ending in "/", names no file.
    if (name.empty())
        return ReplaceResult::CannotCreate;

    // Refuse what a plain create-and-truncate would refuse, before writing
    // anything: a folder, or a file we may not write.
    std::optional<mode_t> keptMode;
    struct stat existing { };
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            return ReplaceResult::CannotCreate;
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
            return ReplaceResult::CannotCreate;
        if (!S_ISREG(existing.st_mode))
            return writeInPlace(path, bytes, sink);
        keptMode = existing.st_mode & 0777;
    } else if (errno != ENOENT) {
        // A folder on the way that is missing, a file, unreadable, or a name
        // too long: creating the file would fail the same way.
        return ReplaceResult::CannotCreate;
    }

    std::string tempPath;
    const int fd = createTemporary(folder, name, tempPath);
    if (fd < 0)
        return ReplaceResult::CannotCreate;
    // Overwriting keeps a file's permissions; the replacement should too.
    if (keptMode)
        ::fchmod(fd, *keptMode);

    bool complete = writeAll(sink, fd, bytes) && sink.sync(fd) == 0;
    if (sink.close(fd) != 0)
        complete = false;
    if (!complete) {
        ::unlink(tempPath.c_str());
        return ReplaceResult::WriteFailed;
    }
    // Fails only when the target changed under us (it became a folder).
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return ReplaceResult::CannotCreate;
    }
    syncFolder(folder);
    return ReplaceResult::Replaced;
}

} // namespace ml

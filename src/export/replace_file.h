#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ml {

class FileSink;

enum class ReplaceResult {
    Replaced,
    /// The file could not be created: a missing folder, a folder's name, an
    /// empty path, no permission, a name the system refuses.
    CannotCreate,
    /// A write, the flush to disk or the close failed (a full disk).
    WriteFailed,
};

/// Makes the file at path hold exactly bytes, or leaves it as it was: the
/// bytes go to a new file in the same folder, which is flushed and then
/// renamed over path, so a failure never leaves a partial file behind. The new
/// file gets 0666 less the umask, or the permission bits of the file it
/// replaces and, where the process may, its owner and group.
///
/// Odd targets get what a plain create-and-truncate would give them:
/// - a symbolic link is followed: the file it names is written (made beside
///   that file), and the link stays;
/// - a writable file that cannot be replaced, as its folder takes no new files
///   or (sticky) lets only its owner replace it, is overwritten in place: the
///   one case where a failed write can damage the old file;
/// - a device or a pipe is written in place, and a pipe with no reader is
///   refused at once (CannotCreate) rather than waited on.
ReplaceResult replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, FileSink& sink);

} // namespace ml

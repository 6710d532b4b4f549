#pragma once

#include <chrono>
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

/// How long saving from the window lets a pipe, socket or device take the
/// whole image before it gives up with WriteFailed: the window must not freeze
/// on a reader that never reads.
inline constexpr std::chrono::milliseconds kDevicePatience{5000};
/// No limit: a command-line program waits for its reader, as any filter does.
inline constexpr std::chrono::milliseconds kWaitForReader = std::chrono::milliseconds::max();

/// Makes the file at path hold exactly bytes, or leaves it as it was: the
/// bytes go to a new file in the same folder, which is flushed and then
/// renamed over path, so a failure never leaves a partial file behind, nor
/// the new file itself. The new file gets 0666 less the umask, or the
/// permission bits, extended attributes (the ACL among them) and, where the
/// process may, the owner and group of the file it replaces.
///
/// Odd targets get what a plain create-and-truncate would give them:
/// - a symbolic link is followed: the file it names is written (made beside
///   that file), and the link stays;
/// - an existing writable file is overwritten in place where the replace
///   cannot be done or would be wrong: its folder takes no new files (no
///   permission, no free inode, a quota) or (sticky) lets only its owner
///   replace it, its attributes cannot be carried over, or it has more than
///   one name (hard links), all of which must see the new image. In place, a
///   failed write can damage the old file;
/// - a device, pipe or socket is written in place without ever blocking: one
///   with no reader is refused at once (CannotCreate), one that has not taken
///   every byte after devicePatience gives WriteFailed.
/// A write never ends the program with SIGPIPE or SIGXFSZ: a reader that
/// leaves or the file-size limit give WriteFailed.
ReplaceResult replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, FileSink& sink,
                          std::chrono::milliseconds devicePatience = kDevicePatience);

} // namespace ml

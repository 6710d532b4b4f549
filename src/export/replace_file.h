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

/// Makes the regular file at path hold exactly bytes, or leaves it as it was:
/// the bytes go to a new file in the same folder, which is flushed and then
/// renamed over path, so a failure never leaves a partial file behind. The new
/// file gets 0666 less the umask, or the permission bits of the file it
/// replaces. A symbolic link at path is replaced by the file, not followed.
/// An existing target that is neither a regular file nor a folder (a device,
/// a pipe) is written in place, as there is nothing to rename over.
ReplaceResult replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, FileSink& sink);

} // namespace ml

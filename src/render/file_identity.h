#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace ml::render {

/// Which file a path names, whatever the path's spelling, links or ".."
/// steps: the device and inode of an existing file, else the canonical path
/// of its folder with its name, which is the file a write would create.
/// (On Windows: the volume's serial number and the file's index on it.)
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::string absent; // for a file that does not exist: "<canonical folder>/<name>"

    auto operator<=>(const FileIdentity&) const = default;

    /// The identity of the file at path; nullopt for a pipe, socket or
    /// device, which is written to rather than replaced, so that many rows
    /// may share it.
    static std::optional<FileIdentity> of(const std::string& path);
};

/// Whether path names the file open as fd, whatever it is (a pipe, a
/// terminal, a file): "/dev/stdout", "/proc/self/fd/1" or the file's own
/// name all name standard output. False when either cannot be looked at.
bool namesOpenFile(const std::string& path, int fd);

} // namespace ml::render

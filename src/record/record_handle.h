#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ml {

/// The few calls on the platform's file API that the record file's rules
/// (record_file.h) stand on: record_handle.cpp for POSIX,
/// record_handle_win32.cpp for Windows.
class RecordHandle {
public:
    enum class Opened {
        Ok,
        Failed,   // cannot be opened (or looked at) now
        NotAFile, // opened, but a pipe, device or folder: not a file to append rows to
    };

    RecordHandle() = default;
    ~RecordHandle() { close(); }
    RecordHandle(const RecordHandle&) = delete;
    RecordHandle& operator=(const RecordHandle&) = delete;

    /// Opens path (UTF-8, as given) to read and append, creating it empty when
    /// missing; what is not a file is opened without waiting for a writer and
    /// then refused. Closes what was open before.
    Opened open(const std::string& path);
    void close() noexcept;

    /// The file's size in bytes; -1 when it cannot be told.
    std::int64_t size() const;
    /// Reads exactly size bytes from offset at; false when it cannot.
    bool readAt(char* data, std::size_t size, std::int64_t at) const;
    /// Appends line in one write and makes it durable before returning; a
    /// short or failed write or sync is cut off again, so that the file ends
    /// as before and a later retry does not write the line twice.
    bool appendWhole(std::string_view line);
    /// What appendIfEmpty did.
    enum class FirstLine {
        Written,  // the file was empty and now holds line
        NotEmpty, // another program wrote first: the file is left as it is
        Failed,
    };
    /// Appends line as appendWhole does, but only while the file is empty,
    /// taking turns with every other program doing the same: of programs
    /// that start together on a new file, one writes the header.
    FirstLine appendIfEmpty(std::string_view line);
    /// Makes a newly created file's name as durable as its contents (its
    /// folder's entry synced where the system asks for that).
    static void makeNameDurable(const std::string& path);
    /// Makes the folder path (UTF-8) where it is missing; a failure shows
    /// when a file in it cannot be opened.
    static void makeFolder(const std::string& path);

    /// Why the last open, size or append failed, in the system's words
    /// (strerror, FormatMessage); empty when nothing failed.
    const std::string& failure() const noexcept { return failure_; }

private:
    /// Takes the system's reason for the call that just failed.
    void noteFailure() const;

    mutable std::string failure_;
#ifdef _WIN32
    /// appendWhole's write, once the append lock is held.
    bool appendInTurn(std::string_view line);
    void* handle_ = nullptr; // HANDLE; null when closed
#else
    int fd_ = -1;
#endif
};

} // namespace ml

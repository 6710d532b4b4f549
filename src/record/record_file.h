#pragma once

#include "record/record_handle.h"
#include "record/record_row.h"

#include <string>
#include <string_view>

namespace ml {

/// Where finished rows go.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    /// Appends one whole CSV line and makes it durable; false when it could not
    /// (the destination then holds none of it).
    virtual bool append(std::string_view line) = 0;
    /// Appends one finished row. A sink that passes the cells on as well as the
    /// line (the web page's, which posts them) overrides it; by default the
    /// row's CSV line goes to append().
    virtual bool appendRow(const RecordRow& row) { return append(csvLine(row)); }
};

/// The message for a record file that cannot be written; names the file.
std::string unwritableRecordMessage(const std::string& path);

/// A CSV file of trial records on disk. A new or empty file gets the header
/// row; an existing one must start with that same header (or the one written
/// before experiments) and end with a complete row, and is then appended to.
/// Each row is written with one append and synced to stable storage before
/// append() returns, and a row that could not be written whole is cut off
/// again, so the file only ever holds whole rows.
class RecordFile final : public RecordSink {
public:
    enum class Status {
        Ready,      // open for appending
        Refused,    // exists but is not a record file: never written to
        Unwritable, // cannot be opened or written now; append() tries again
    };

    /// path: UTF-8, as given by the user.
    explicit RecordFile(std::string path);
    ~RecordFile() override;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    /// Opens the file (creating it and its header when missing). Call before
    /// the first trial; the message says why when the status is not Ready.
    Status open();
    const std::string& message() const noexcept { return message_; }
    const std::string& path() const noexcept { return path_; }
    /// The system's words for the last failure (strerror, FormatMessage).
    const std::string& reason() const noexcept { return handle_.failure(); }

    bool append(std::string_view line) override;
    /// Writes the row's cells that the file's header names: a file written
    /// before experiments gets rows without their columns.
    bool appendRow(const RecordRow& row) override;
    /// The layout of the file's header (a new file has today's).
    int generation() const noexcept { return generation_; }

private:
    Status fail(Status status, std::string message);

    std::string path_;
    std::string message_;
    Status status_ = Status::Unwritable;
    int generation_ = kCurrentGeneration; // the layout of the file's header
    RecordHandle handle_;
};

} // namespace ml

#include "record/record_file.h"

#include "record/record_row.h"

#include <algorithm>
#include <string>
#include <utility>

namespace ml {

std::string unwritableRecordMessage(const std::string& path)
{
    return "試行の記録を '" + path + "' に書き込めません";
}

namespace {

// The system's reason after the file's message, for the one who must fix it.
std::string withReason(std::string message, const std::string& reason)
{
    return reason.empty() ? message : message + ": " + reason;
}

} // namespace

RecordFile::RecordFile(std::string path)
    : path_(std::move(path))
{
}

RecordFile::~RecordFile() = default;

RecordFile::Status RecordFile::fail(Status status, std::string message)
{
    handle_.close();
    status_ = status;
    message_ = std::move(message);
    return status;
}

RecordFile::Status RecordFile::open()
{
    const std::string refused = "'" + path_ + "' は試行の記録ファイルではありません";
    switch (handle_.open(path_)) {
    case RecordHandle::Opened::Failed:
        return fail(Status::Unwritable, withReason(unwritableRecordMessage(path_), handle_.failure()));
    case RecordHandle::Opened::NotAFile:
        return fail(Status::Refused, refused);
    case RecordHandle::Opened::Ok:
        break;
    }
    std::int64_t size = handle_.size();
    if (size == 0) {
        // Another program starting on the same new file at the same moment
        // may write the header first; then the file is read as any other.
        switch (handle_.appendIfEmpty(recordHeader())) {
        case RecordHandle::FirstLine::Written:
            RecordHandle::makeNameDurable(path_);
            break;
        case RecordHandle::FirstLine::NotEmpty:
            size = handle_.size();
            break;
        case RecordHandle::FirstLine::Failed:
            size = -1;
            break;
        }
    }
    if (size < 0)
        return fail(Status::Unwritable, withReason(unwritableRecordMessage(path_), handle_.failure()));

    if (size > 0) {
        // Appended to only when it is a whole record file: the header of one
        // of our generations, and a last row that ends. A file of an earlier
        // generation keeps its columns: its rows would not read with more
        // cells than its header.
        const std::string& newest = recordHeader(kCurrentGeneration);
        std::string start(static_cast<std::size_t>(std::min<std::int64_t>(size, std::ssize(newest))), '\0');
        char tail[2] = {};
        if (!handle_.readAt(start.data(), start.size(), 0))
            return fail(Status::Refused, refused);
        generation_ = 0;
        // Each generation's header ends where a later one goes on with a
        // comma, so at most one is a prefix of the file.
        for (int g = kFirstGeneration; g <= kCurrentGeneration; ++g)
            if (start.starts_with(recordHeader(g)))
                generation_ = g;
        if (generation_ == 0)
            return fail(Status::Refused, refused);
        if (!handle_.readAt(tail, 2, size - 2) || tail[0] != '\r' || tail[1] != '\n')
            return fail(Status::Refused, "'" + path_ + "' の最後の行が途中で切れています");
    }
    status_ = Status::Ready;
    message_.clear();
    return status_;
}

bool RecordFile::appendRow(const RecordRow& row)
{
    return append(csvLine(row, columnCountOf(generation_)));
}

bool RecordFile::append(std::string_view line)
{
    if (status_ == Status::Refused)
        return false;
    if (status_ != Status::Ready && open() != Status::Ready)
        return false;
    if (handle_.appendWhole(line))
        return true;
    // Opened afresh on the next row: the file may have been replaced or its
    // folder come back.
    fail(Status::Unwritable, withReason(unwritableRecordMessage(path_), handle_.failure()));
    return false;
}

} // namespace ml

#pragma once

namespace ml::render {

/// The renderer's exit statuses. A batch with both kinds of failure reports
/// the invalid values, which need the CSV fixed.
enum ExitStatus : int {
    kWritten = 0,
    kWriteFailed = 1,
    kInvalid = 2, // bad usage, a bad value, an unreadable CSV
};

} // namespace ml::render

#pragma once

#include "record/record_file.h"
#include "record/record_options.h"
#include "record/record_time.h"
#include "record/trial_recorder.h"

#include <memory>
#include <string>
#include <vector>

namespace ml::win {

class MainWindow;

/// The program's arguments after its name, UTF-8, from Windows' wide command line.
std::vector<std::string> commandArguments();

/// A run that records its trials on Windows: the record file (the one given,
/// or a new one in the Documents folder's muller-lyer folder), opened before
/// the window is made, and the recorder the window feeds.
class Win32Recording {
public:
    /// Opens the file. One that is not a record file is refused with an error
    /// box, and ready() is false; one that cannot be written shows the error
    /// box now, once, and the run goes on.
    explicit Win32Recording(const RecordOptions& options);
    Win32Recording(const Win32Recording&) = delete;
    Win32Recording& operator=(const Win32Recording&) = delete;

    bool ready() const noexcept { return ready_; }
    /// Makes window record into the file; call before its create().
    void attach(MainWindow& window);

private:
    SystemRecordClock clock_;
    std::string path_;
    std::unique_ptr<RecordFile> file_;
    std::unique_ptr<TrialRecorder> recorder_;
    MainWindow* window_ = nullptr;
    bool ready_ = false;
};

} // namespace ml::win

#pragma once

#include "record/record_file.h"
#include "record/record_time.h"
#include "record/trial_recorder.h"

#include <functional>
#include <memory>
#include <string>

namespace ml {

struct ProgramOptions;

/// What a desktop front end tells a recorded run about itself.
struct RecordHost {
    std::string version; // the program's, as every row gives it
    std::string build;   // "linux", "windows"
    /// The user's documents folder, UTF-8: the default record file goes into
    /// its muller-lyer folder.
    std::string documentsFolder;
    /// Shows a message in the window's error box.
    std::function<void(const std::string&)> showError;
};


/// A desktop run that records its trials (`--record`): the record file,
/// opened before the window is made, and the recorder the window feeds.
class RecordSession {
public:
    /// Opens the record file: options.file as given, else a new file named by
    /// defaultRecordName in the documents folder's muller-lyer folder (made
    /// when missing; a failure shows when the file cannot be opened). A file
    /// that is not a record file, or cannot be created or appended to now, is
    /// refused before the first trial: its message, with the system's reason,
    /// goes to standard error and to the error box, and ready() is false. A
    /// file that stops being writable later shows the error box once, and the
    /// run goes on (each row is tried again).
    RecordSession(const ProgramOptions& options, RecordHost host);
    RecordSession(const RecordSession&) = delete;
    RecordSession& operator=(const RecordSession&) = delete;

    bool ready() const noexcept { return recorder_ != nullptr; }
    /// The recorder the window feeds; only when ready().
    TrialRecorder& recorder() noexcept { return *recorder_; }
    /// The record file's path, UTF-8, and its name alone (for Label32).
    const std::string& path() const noexcept { return path_; }
    std::string fileName() const;

    /// The display the rows describe, asked as each trial ends; until it is
    /// given, rows have DisplayInfo's defaults.
    void describeDisplay(std::function<DisplayInfo()> display) { display_ = std::move(display); }

    /// Call when the run has ended: false, after telling standard error and
    /// the error box how many rows and why, when rows are still unwritten.
    bool finish();

private:
    void tell(const std::string& message) const;

    SystemRecordClock clock_;
    std::string path_;
    RecordFile file_;
    std::function<void(const std::string&)> showError_;
    std::function<DisplayInfo()> display_;
    std::unique_ptr<TrialRecorder> recorder_;
};

} // namespace ml

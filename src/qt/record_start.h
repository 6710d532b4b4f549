#pragma once

#include "qt/main_window.h"
#include "record/record_file.h"
#include "record/record_time.h"
#include "record/trial_recorder.h"

#include <QString>

#include <memory>

class QWidget;

namespace ml {

class ErrorReporter;
struct RecordOptions;

/// A run that records its trials on Linux: the record file (the one given, or
/// a new one in the documents folder's muller-lyer folder), opened before the
/// window is made, and the recorder the window feeds.
class QtRecording {
public:
    /// Opens the file. A file that is not a record file is refused: its message
    /// goes to standard error and into an error box, and ready() is false. A
    /// file that cannot be written shows the error box now, once, and the run
    /// goes on (each row is tried again).
    QtRecording(const RecordOptions& options, ErrorReporter& reporter);
    QtRecording(const QtRecording&) = delete;
    QtRecording& operator=(const QtRecording&) = delete;

    bool ready() const noexcept { return ready_; }
    /// What the window needs: the recorder and the file's name.
    WindowRecording window();
    /// The window whose screen the rows describe.
    void showOn(const QWidget& window) { window_ = &window; }

private:
    DisplayInfo display() const;

    SystemRecordClock clock_;
    QString path_;
    std::unique_ptr<RecordFile> file_;
    std::unique_ptr<TrialRecorder> recorder_;
    const QWidget* window_ = nullptr;
    bool ready_ = false;
};

} // namespace ml

#pragma once

#include "record/record_file.h"
#include "record/record_time.h"
#include "record/trial_recorder.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ml::web {

/// A run that records its trials in the page (`?record` in its address). Each
/// finished row goes to the page's script (page/record.js), which posts it to
/// the page that frames this one, keeps it in the browser's storage so that a
/// reload loses nothing, and offers the whole run as a CSV file when the
/// program ends.
class WebRecording {
public:
    /// participant: as given in the address. name, runStart, trialsDone: the
    /// run this page continues after a reload, as the browser's storage keeps
    /// it; an empty name starts a new run, named as the desktop names its file
    /// (muller-lyer-<participant>-<date>-<time>.csv), or with "-2" before
    /// ".csv" when that is replacedRun (the run this tab found and does not go
    /// on with). pixelBlock: the whole factor the stimulus is shown at now.
    WebRecording(const std::string& participant, std::string name, std::string runStart, int trialsDone,
                 std::string_view replacedRun, std::function<int()> pixelBlock);
    WebRecording(const WebRecording&) = delete;
    WebRecording& operator=(const WebRecording&) = delete;

    TrialRecorder& recorder() noexcept { return *recorder_; }
    /// The run's file name.
    const std::string& name() const noexcept { return name_; }
    /// The run as the page's script needs it: {"name", "label" (Label32's
    /// text while recording), "runStart", "download" (the name the file is
    /// offered under, fittedFileName)} as JSON.
    std::string describe() const;

private:
    /// Hands each row to the page's script, as its CSV line and as JSON.
    class PageSink final : public RecordSink {
    public:
        bool append(std::string_view line) override;
        bool appendRow(const RecordRow& row) override;

    private:
        bool refusalReported_ = false;
    };

    DisplayInfo display() const;

    SystemRecordClock clock_;
    PageSink sink_;
    std::string name_;
    std::function<int()> pixelBlock_;
    std::unique_ptr<TrialRecorder> recorder_;
};

} // namespace ml::web

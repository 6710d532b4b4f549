#include "web/web_recording.h"

#include "form/recording_label.h"
#include "form/version_text.h"
#include "record/record_name.h"
#include "record/trial_recorder.h"
#include "web/download_name.h"
#include "web/json_text.h"
#include "web/page_calls.h"
#include "web/record_json.h"

#include <utility>

namespace ml::web {

namespace {

// A new run that starts in the same second as the run it replaces would
// otherwise take its name, and with it the rows another tab still writes
// there, or those the browser kept only in part.
std::string newRunName(const std::string& participant, const WallTime& time, std::string_view replacedRun)
{
    std::string name = defaultRecordName(participant, time);
    if (name == replacedRun)
        name.insert(name.size() - std::string_view(".csv").size(), "-2");
    return name;
}

} // namespace

WebRecording::WebRecording(const std::string& participant, std::string name, std::string runStart,
                           int trialsDone, std::string_view replacedRun, std::function<int()> pixelBlock)
    : name_(name.empty() ? newRunName(participant, clock_.now(), replacedRun) : std::move(name))
    , pixelBlock_(std::move(pixelBlock))
{
    recorder_ = makeRunRecorder(
        RunInfo{participant, programVersion(), "web"}, sink_, clock_, [this] { return display(); }, name_);
    if (!runStart.empty())
        recorder_->continueRun(std::move(runStart), trialsDone);
}

std::string WebRecording::describe() const
{
    JsonText out;
    out << "{\"name\":";
    out.quoted(name_) << ",\"label\":";
    out.quoted(recordingLabel(name_)) << ",\"runStart\":";
    out.quoted(recorder_->runStart()) << ",\"download\":";
    out.quoted(fittedFileName(name_)) << '}';
    return out.take();
}

DisplayInfo WebRecording::display() const
{
    // The page's screen in CSS pixels times the device pixel ratio: the
    // screen's size in device pixels, as the desktop builds give it.
    const page::ScreenSize screen = page::screenSize();
    return {pixelBlock_ ? pixelBlock_() : 1, screen.width, screen.height};
}

bool WebRecording::PageSink::append(std::string_view)
{
    return false; // rows come whole, through appendRow: a bare line has no cells to post
}

bool WebRecording::PageSink::appendRow(const RecordRow& row)
{
    const bool stored = page::keepRecordRow(csvLine(row), recordRowJson(row));
    // The page has the row either way: it has posted it, holds it for the
    // download, and stores the whole run with each row, so the next row stores
    // this one too. Only the first refusal goes back to the recorder, for its
    // one message; the row it then hands over again the page already holds.
    if (stored || refusalReported_)
        return true;
    refusalReported_ = true;
    return false;
}

} // namespace ml::web

/*
 * Settles where a run's record goes, opens that file and sets up the recorder that writes to it.
 * The constructor needs clock_ for the path and the path for the file, and members are initialised
 * in the order of their declaration, so clock_, path_ and file_ must be declared in that order.
 */
#include "record/record_session.h"

#include "record/record_handle.h"
#include "record/record_name.h"
#include "record/record_options.h"

#include <cstdio>
#include <utility>

namespace ml {
namespace {

// Windows takes either slash in a path given, and names its own folders with
// a backslash.
#ifdef _WIN32
constexpr char kSeparator = '\\';
constexpr char kSeparators[] = "\\/";
#else
constexpr char kSeparator = '/';
constexpr char kSeparators[] = "/";
#endif

std::string recordPath(const RecordOptions& options, const std::string& documentsFolder, const WallTime& now)
{
    // A file named in the options is taken as it stands, and no folder is made for it.
    if (options.file)
        return *options.file;
    const std::string folder = documentsFolder + kSeparator + "muller-lyer";
    RecordHandle::makeFolder(folder); // a failure shows when the file cannot be opened
    return folder + kSeparator + defaultRecordName(options.participant, now);
}

} // namespace

std::unique_ptr<TrialRecorder> makeRunRecorder(RunInfo run, RecordSink& sink, const RecordClock& clock,
                                               std::function<DisplayInfo()> display, const std::string& name)
{
    return std::make_unique<TrialRecorder>(std::move(run), sink, clock, std::move(display),
                                           unwritableRecordMessage(name));
}

RecordSession::RecordSession(const RecordOptions& options, RecordHost host)
    : path_(recordPath(options, host.documentsFolder, clock_.now()))
    , file_(path_)
{
    const RecordFile::Status status = file_.open();
    // A refused file leaves recorder_ unset; an unwritable one still gets a recorder, further
    // down.
    if (status == RecordFile::Status::Refused) {
        std::fprintf(stderr, "muller-lyer: %s\n", file_.message().c_str());
        host.showError(file_.message());
        return;
    }
    // The lambda holds this, so the session must stay in place while the recorder can call it.
    // display_ is looked up at each call, and an empty one gives a default DisplayInfo.
    recorder_ = makeRunRecorder(
        RunInfo{options.participant, std::move(host.version), std::move(host.build)}, file_, clock_,
        [this] { return display_ ? display_() : DisplayInfo{}; }, path_);
    if (status == RecordFile::Status::Unwritable) {
        host.showError(file_.message());
        recorder_->markFailureShown();
    }
}

std::string RecordSession::fileName() const
{
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // returned.
    return path_.substr(path_.find_last_of(kSeparators) + 1);
}

} // namespace ml

#include "run/record_session.h"

#include "record/record_handle.h"
#include "record/record_name.h"
#include "run/program_options.h"

#include <cstdio>
#include <string>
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

std::string recordPath(const ProgramOptions& options, const std::string& documentsFolder, const WallTime& now)
{
    if (options.file)
        return *options.file;
    const std::string folder = documentsFolder + kSeparator + "muller-lyer";
    RecordHandle::makeFolder(folder); // a failure shows when the file cannot be opened
    return folder + kSeparator + defaultRecordName(options.participant, now);
}

} // namespace


RecordSession::RecordSession(const ProgramOptions& options, RecordHost host)
    : path_(recordPath(options, host.documentsFolder, clock_.now()))
    , file_(path_)
    , showError_(std::move(host.showError))
{
    // A file that cannot be written now is refused too: the participant's
    // trials would otherwise run for nothing.
    if (file_.open() != RecordFile::Status::Ready) {
        tell(file_.message());
        return;
    }
    // An experiment's rows without their condition could not be told apart.
    if (options.experiment && file_.generation() < kExperimentGeneration) {
        tell("'" + path_
             + "' は実験の列（experiment, condition, "
               "…）のない古い記録ファイルです。別のファイルに記録してください");
        return;
    }
    recorder_ = makeRunRecorder(
        RunInfo{options.participant, std::move(host.version), std::move(host.build)}, file_, clock_,
        [this] { return display_ ? display_() : DisplayInfo{}; }, path_);
}

void RecordSession::tell(const std::string& message) const
{
    std::fprintf(stderr, "muller-lyer: %s\n", message.c_str());
    showError_(message);
}

bool RecordSession::finish()
{
    if (!recorder_ || recorder_->pendingRows() == 0)
        return true;
    std::string message = "試行の記録 " + std::to_string(recorder_->pendingRows()) + " 行を '" + path_
        + "' に書き込めませんでした";
    if (!file_.reason().empty())
        message += ": " + file_.reason();
    tell(message);
    return false;
}

std::string RecordSession::fileName() const
{
    return path_.substr(path_.find_last_of(kSeparators) + 1);
}

} // namespace ml

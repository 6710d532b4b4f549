#include "qt/record_start.h"

#include "form/version_text.h"
#include "qt/widgets/error_box.h"
#include "record/record_name.h"
#include "record/record_options.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include <cstdio>

namespace ml {
namespace {

QString recordPath(const RecordOptions& options, const WallTime& now)
{
    if (options.file)
        return QString::fromStdString(*options.file);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/muller-lyer");
    QDir().mkpath(folder); // a failure shows when the file cannot be opened
    return folder + '/' + QString::fromStdString(defaultRecordName(options.participant, now));
}

} // namespace

QtRecording::QtRecording(const RecordOptions& options, ErrorReporter& reporter)
    : path_(recordPath(options, clock_.now()))
    , file_(std::make_unique<RecordFile>(path_.toStdString()))
{
    const RecordFile::Status status = file_->open();
    if (status == RecordFile::Status::Refused) {
        std::fprintf(stderr, "muller-lyer: %s\n", file_->message().c_str());
        reporter.report(QString::fromStdString(file_->message()));
        return;
    }
    recorder_ = std::make_unique<TrialRecorder>(
        RunInfo{options.participant, programVersion(), "linux"}, *file_, clock_, [this] { return display(); },
        unwritableRecordMessage(file_->path()));
    if (status == RecordFile::Status::Unwritable) {
        reporter.report(QString::fromStdString(file_->message()));
        recorder_->markFailureShown();
    }
    ready_ = true;
}

WindowRecording QtRecording::window()
{
    return {recorder_.get(), QFileInfo(path_).fileName()};
}

DisplayInfo QtRecording::display() const
{
    const QScreen* screen = window_ != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {};
    // The window runs at a whole factor (useWholeDisplayScale): the ratio is
    // that factor, and the screen's size in device pixels is its logical size
    // times it.
    const qreal ratio = screen->devicePixelRatio();
    const int factor = ratio < 1 ? 1 : static_cast<int>(ratio + 0.5);
    const QSize size = screen->geometry().size() * factor;
    return {factor, size.width(), size.height()};
}

} // namespace ml

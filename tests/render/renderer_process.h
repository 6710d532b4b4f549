#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace ml::test {

/// One run of the real renderer program.
struct RendererRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

/// Where the renderer's standard output goes.
enum class Stdout {
    Captured, // a pipe, read into RendererRun::out
    Full,     // /dev/full: every write fails
    Closed,   // a pipe whose reader leaves after a few bytes
    File,     // the file kStdoutFile in the run's folder, which -o may name too
};

inline const QString kStdoutFile = QStringLiteral("stdout.txt");

/// Runs build/muller-lyer-render with args in folder (relative paths land there).
inline RendererRun runRenderer(const QStringList& args, const QString& folder = {},
                               Stdout stdoutTo = Stdout::Captured)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    if (stdoutTo == Stdout::Full)
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    if (stdoutTo == Stdout::File)
        process.setStandardOutputFile(folder + '/' + kStdoutFile);
    if (stdoutTo == Stdout::Closed) {
        // A reader that takes a little and leaves; the status is the renderer's.
        const QString script
            = QStringLiteral(R"("$0" "$@" | head -c 100 >/dev/null; exit "${PIPESTATUS[0]}")");
        process.start(QStringLiteral("bash"),
                      QStringList{"-c", script, QStringLiteral(ML_RENDER_PROGRAM)} + args);
    } else {
        process.start(QStringLiteral(ML_RENDER_PROGRAM), args);
    }
    RendererRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "the renderer did not finish: " << args.join(' ').toStdString();
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace ml::test

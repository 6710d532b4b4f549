/*
 * Builds two windows from the same coin factory and message reporter, one plain and one given a
 * WindowRun with a recorder and a record name, and compares their Label32. The plain window is the
 * reference, so place, colour and font are checked against it and not against fixed values.
 */
#include "qt/main_window.h"
#include "record/record_file.h"
#include "record/record_time.h"
#include "record/trial_recorder.h"
#include "support/qt_printers.h"
#include "support/queued_coin.h"
#include "support/window_fixture.h"

#include <QLabel>

#include <gtest/gtest.h>

// While trials are recorded, Label32 names the record file in place of its
// notice, at its place and in its colour; nothing else of the window changes.
namespace ml {
namespace {

// Takes each record and drops it, so that a TrialRecorder can be built without writing a file.
class NoSink final : public RecordSink {
public:
    bool append(std::string_view) override { return true; }
};

TEST(RecordLabel, NamesTheRecordFileInLabel32sPlaceAndColour)
{
    test::RecordingReporter reporter;
    const auto coin = [] { return std::make_unique<test::QueuedCoin>(std::make_shared<std::deque<int>>()); };
    TForm1 plain(coin, reporter);

    NoSink sink;
    SystemRecordClock clock;
    TrialRecorder recorder({}, sink, clock, {}, "");
    WindowRun run;
    // The run holds a plain pointer; the recorder is declared before the window that gets it and
    // so outlives it.
    run.recorder = &recorder;
    run.recordName = "muller-lyer-P01.csv";
    TForm1 recording(coin, reporter, nullptr, run);

    EXPECT_EQ(plain.control<ControlId::Label32>()->text(), QStringLiteral("データの保存機能はありません"));
    EXPECT_EQ(recording.control<ControlId::Label32>()->text(),
              QStringLiteral("試行を記録中: muller-lyer-P01.csv"));
    EXPECT_EQ(recording.control<ControlId::Label32>()->pos(), plain.control<ControlId::Label32>()->pos());
    EXPECT_EQ(recording.control<ControlId::Label32>()->palette().color(QPalette::WindowText),
              plain.control<ControlId::Label32>()->palette().color(QPalette::WindowText));
    EXPECT_EQ(recording.control<ControlId::Label32>()->font(), plain.control<ControlId::Label32>()->font());
    EXPECT_TRUE(reporter.messages.isEmpty());
}

} // namespace
} // namespace ml

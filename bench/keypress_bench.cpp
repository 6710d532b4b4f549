// From a key in the length control to the repainted image, against one bare
// draw pass of the same stimulus. Target: a keypress within 2× the pass, the
// pass itself plus one copy of the frame to the screen.
//
// Offscreen, the repaint still goes through the widget's backing store: the
// picture is painted as on a screen, only never shown.
// The keys alternate ↑ and ↓ (one code path) so that the length stays at 50
// and 51, as it does in the baseline.
#include "platform/canvas/picture.h"
#include "qt/main_window.h"
#include "qt/widgets/error_box.h"
#include "qt/widgets/image_view.h"
#include "qt/widgets/spin_edit.h"
#include "ratio_reporter.h"
#include "stimulus/draw_pass.h"
#include "support/table_setting_source.h"
#include "trial/trial_random.h"

#include <QApplication>
#include <QEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kRepetitions = 9;

/// Set when a measurement went wrong, so that the run fails, not just reports.
bool measurementFailed = false;

void fail(benchmark::State& state, const char* why)
{
    measurementFailed = true;
    state.SkipWithError(why);
}

/// Any report means a handler failed: the measurement would be of an error path.
class CountingReporter final : public ml::ErrorReporter {
public:
    void report(const QString&) override { ++reports; }
    int reports = 0;
};

/// Every trial starts at the first initial length, 50.
class FirstLength final : public ml::TrialRandom {
public:
    int next() override { return 0; }
};

/// Counts the paints an image gets, to prove each key was followed by one.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    std::int64_t paints = 0;
};

void drawPass(benchmark::State& state)
{
    ml::test::TableSettingSource source; // the window's default texts
    ml::Picture picture(600, 400);
    bool up = true;
    for (auto _ : state) {
        source.S = up ? 51 : 50;
        up = !up;
        ml::drawStimulus(source, picture);
        benchmark::DoNotOptimize(picture.bitmap().pixels().data());
    }
}

void keypress(benchmark::State& state, ml::TForm1* form, const CountingReporter* reporter)
{
    PaintCounter counter;
    form->control<ml::ControlId::Image1>()->installEventFilter(&counter);
    bool up = true;
    for (auto _ : state) {
        QTest::keyClick(form->control<ml::ControlId::SpinEdit1>(), up ? Qt::Key_Up : Qt::Key_Down);
        up = !up;
        // Delivers the update the draw pass asked for: the paint happens here.
        QApplication::processEvents();
    }
    form->control<ml::ControlId::Image1>()->removeEventFilter(&counter);

    if (!up) { // leave the length at 50, painted, for the next repetition
        QTest::keyClick(form->control<ml::ControlId::SpinEdit1>(), Qt::Key_Down);
        QApplication::processEvents();
    }
    if (counter.paints != state.iterations())
        fail(state, "not every key was followed by exactly one repaint");
    else if (form->control<ml::ControlId::SpinEdit1>()->value() != 50 || reporter->reports != 0)
        fail(state, "the keys did not step the length between 50 and 51");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    CountingReporter reporter;
    ml::TForm1 form([] { return std::make_unique<FirstLength>(); }, reporter);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was never exposed\n");
        return 1;
    }

    benchmark::RegisterBenchmark("baseline", drawPass)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("keypress_to_pixels", keypress, &form, &reporter)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);

    const int status
        = ml::bench::runWithRatios(argc, argv, "baseline/repeats:" + std::to_string(kRepetitions));
    return measurementFailed ? 1 : status;
}

#include "app/handler_boundary.h"
#include "platform/rtl/exception.h"
#include "window_fixture.h"

#include <QLineEdit>

#include <stdexcept>

namespace ml {
namespace {

// A line edit stands in for any control whose signal runs a handler
// synchronously from inside a setter our own code calls.
class Boundary : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&field, &QLineEdit::textChanged, [this] {
            boundary.enter([this] {
                ++nestedRuns;
                if (field.text() == "bad")
                    throw Exception("nested failed");
            });
        });
    }

    test::RecordingReporter reporter;
    HandlerBoundary boundary { reporter };
    QLineEdit field;
    int nestedRuns = 0;
};

TEST_F(Boundary, AnOutermostFailureIsReportedAndTheNextEventRunsNormally)
{
    boundary.enter([] { throw EConvertError("first"); });
    boundary.enter([] { throw std::runtime_error("second"); });
    boundary.enter([] {});
    EXPECT_EQ(reporter.messages, (QStringList { "first", "second" }));
    EXPECT_FALSE(boundary.inside());
}

TEST_F(Boundary, ANestedFailureResumesInTheCallerAfterTheSignalReturns)
{
    bool resumed = false;
    bool reachedEnd = false;
    boundary.enter([&] {
        field.setText("bad"); // Qt runs the nested handler, which throws
        resumed = true;
        boundary.rethrowPending();
        reachedEnd = true;
    });
    EXPECT_TRUE(resumed) << "control came back from Qt";
    EXPECT_FALSE(reachedEnd) << "the failure stopped the outer handler";
    EXPECT_EQ(reporter.messages, QStringList { "nested failed" });
    EXPECT_EQ(nestedRuns, 1);
}

TEST_F(Boundary, AfterANestedFailureNoFurtherNestedHandlerRuns)
{
    boundary.enter([&] {
        field.setText("bad");
        field.setText("good"); // would run a handler after a throw
    });
    EXPECT_EQ(nestedRuns, 1);
    EXPECT_EQ(reporter.messages, QStringList { "nested failed" }) << "reported at the end of the event";

    // The next event starts clean.
    boundary.enter([&] {
        field.setText("fine");
        boundary.rethrowPending();
    });
    EXPECT_EQ(nestedRuns, 2);
    EXPECT_EQ(reporter.messages.size(), 1);
}

TEST_F(Boundary, AChangeFromTheUserIsItsOwnOutermostEvent)
{
    field.setText("bad"); // no handler is running: the signal's handler is outermost
    EXPECT_EQ(reporter.messages, QStringList { "nested failed" });
    EXPECT_FALSE(boundary.inside());
}

} // namespace
} // namespace ml

#include "qt/widgets/qt_timer.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

// The Qt-backed clock, checked without waiting on wall time: a delay of 0 fires
// at the next pass of the event loop and one of an hour never does.
namespace ml {
namespace {

using namespace std::chrono_literals;

void processPendingEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

TEST(QtRepeatTimer, FirstDelayThenInterval)
{
    const auto timer = makeQtRepeatTimer();
    int ticks = 0;

    timer->start(0ms, 1h, [&] { ++ticks; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 2000));
    processPendingEvents();
    EXPECT_EQ(ticks, 1) << "the second tick must wait for the interval";

    ticks = 0;
    timer->start(1h, 0ms, [&] { ++ticks; });
    processPendingEvents();
    EXPECT_EQ(ticks, 0) << "the first tick must wait for the first delay";
    timer->stop();
}

TEST(QtRepeatTimer, RepeatsUntilStoppedEvenFromInsideATick)
{
    const auto timer = makeQtRepeatTimer();
    int ticks = 0;
    timer->start(0ms, 0ms, [&] {
        if (++ticks == 3)
            timer->stop();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 3; }, 2000));
    processPendingEvents();
    EXPECT_EQ(ticks, 3);
}

TEST(QtRepeatTimer, ATickMayRestartWithANewTick)
{
    const auto timer = makeQtRepeatTimer();
    int first = 0;
    int second = 0;
    timer->start(0ms, 0ms, [&] {
        ++first;
        timer->start(0ms, 1h, [&] { ++second; });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return second == 1; }, 2000));
    processPendingEvents();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    timer->stop();
}

} // namespace
} // namespace ml

#include "form/arrow_hold.h"
#include "form/length_control.h"
#include "support/manual_repeat_timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// The arrow buttons' rules under a clock that moves only when told: a click
// steps on release, a hold repeats after 400 ms and then every 100 ms while
// over the arrow.
namespace ml {
namespace {

using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

class ArrowHoldTest : public ::testing::Test {
protected:
    ArrowHoldTest()
    {
        auto owned = std::make_unique<ManualRepeatTimer>();
        timer = owned.get();
        control.setRepeatTimer(std::move(owned));
        control.setOnChange([this] { changes.push_back(control.text()); });
    }

    LengthControl control{"50"};
    ManualRepeatTimer* timer = nullptr;
    Texts changes;
};

struct Direction {
    const char* name;
    StepDirection direction;
    Texts steps; // the texts of the first four steps from "50"
};

const Direction directions[] = {
    // clang-format off
    {"up", StepDirection::Up, {"51", "52", "53", "54"}},
    {"down", StepDirection::Down, {"49", "48", "47", "46"}},
    // clang-format on
};

Texts first(const Texts& texts, std::size_t n)
{
    return {texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(n)};
}

TEST_F(ArrowHoldTest, AClickStepsOnTheReleaseAndAHoldRepeatsAfter400MsThenEvery100)
{
    for (const auto& d : directions) {
        SCOPED_TRACE(d.name);
        ArrowHold& arrow = control.arrow(d.direction);
        control.textEdited("50");
        changes.clear();

        arrow.press();
        timer->advance(399ms);
        EXPECT_TRUE(changes.empty()) << "nothing happens on the press";
        arrow.release(true);
        EXPECT_EQ(changes, first(d.steps, 1));
        EXPECT_FALSE(timer->running());

        control.textEdited("50");
        changes.clear();
        arrow.press();
        timer->advance(399ms);
        EXPECT_TRUE(changes.empty());
        timer->advance(1ms);
        EXPECT_EQ(changes, first(d.steps, 1));
        timer->advance(99ms);
        EXPECT_EQ(changes, first(d.steps, 1));
        timer->advance(201ms);
        EXPECT_EQ(changes, d.steps);
        arrow.release(true);
        timer->advance(1000ms);
        EXPECT_EQ(changes, d.steps) << "the release after a repeat adds nothing";
    }
}

TEST_F(ArrowHoldTest, OffTheArrowTheRepeatPausesOnTheBeatAndAReleaseThereDoesNothing)
{
    ArrowHold& up = control.arrow(StepDirection::Up);
    up.press();
    timer->advance(400ms);
    up.moveOver(false);
    EXPECT_FALSE(up.isSunken());
    timer->advance(330ms);
    EXPECT_EQ(changes, Texts{"51"});
    up.moveOver(true); // back at 730 ms: the beat goes on at 800 ms
    timer->advance(69ms);
    EXPECT_EQ(changes, Texts{"51"});
    timer->advance(1ms);
    EXPECT_EQ(changes, (Texts{"51", "52"}));
    up.release(true);

    ArrowHold& down = control.arrow(StepDirection::Down);
    down.press();
    down.moveOver(false);
    down.release(false);
    EXPECT_EQ(changes, (Texts{"51", "52"}));
    // Leaving and coming back before the release is still a click.
    down.press();
    down.moveOver(false);
    down.moveOver(true);
    down.release(true);
    EXPECT_EQ(changes, (Texts{"51", "52", "51"}));
}

TEST_F(ArrowHoldTest, ACancelledHoldStepsNoMoreAndItsReleaseDoesNothing)
{
    int looks = 0;
    ArrowHold& up = control.arrow(StepDirection::Up);
    up.setOnLookChanged([&] { ++looks; });
    up.press();
    EXPECT_TRUE(up.isSunken());
    control.cancelHolds();
    EXPECT_FALSE(up.isHeld());
    EXPECT_FALSE(timer->running());
    EXPECT_EQ(looks, 2) << "pressed in, then out again";
    timer->advance(1000ms);
    up.release(true);
    EXPECT_TRUE(changes.empty());

    // The other arrow's cancel leaves this hold's clock running.
    up.press();
    control.arrow(StepDirection::Down).cancel();
    EXPECT_TRUE(timer->running());
    up.release(true);
}

TEST_F(ArrowHoldTest, AStepThatRunsANestedLoopIsNotSteppedAgainInsideIt)
{
    // The change spends 250 ms in a nested event loop (a message box, say);
    // the ticks falling due in it are skipped, not run inside the step.
    bool nested = false;
    control.setOnChange([&] {
        changes.push_back(control.text());
        if (!nested) {
            nested = true;
            timer->advance(250ms);
        }
    });
    control.arrow(StepDirection::Up).press();
    timer->advance(400ms);
    EXPECT_EQ(changes, Texts{"51"});
    timer->advance(100ms);
    EXPECT_EQ(changes, (Texts{"51", "52"}));
}

TEST_F(ArrowHoldTest, AFailingStepKeepsTheHoldForTheFrontEndToEnd)
{
    // Only the window's logic knows that a failure was reported; the hold itself
    // survives a throwing step and does not stay stuck in it.
    int calls = 0;
    control.setOnChange([&] {
        ++calls;
        throw std::runtime_error("draw failed");
    });
    ArrowHold& up = control.arrow(StepDirection::Up);
    up.press();
    EXPECT_THROW(timer->advance(400ms), std::runtime_error);
    EXPECT_TRUE(up.isHeld());
    EXPECT_THROW(timer->advance(100ms), std::runtime_error);
    EXPECT_EQ(calls, 2);
    up.release(true);
}

} // namespace
} // namespace ml

#include "form/key_hold.h"
#include "form/length_control.h"
#include "support/manual_repeat_timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

// A held ↑/↓ key where no arrow button exists: a step as it goes down, then the
// arrow buttons' beat (400 ms, then every 100 ms) until it comes up.
namespace ml {
namespace {

using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

struct KeyHoldTest : ::testing::Test {
    KeyHoldTest() { length.setOnChange([this] { changes.push_back(length.text()); }); }

    LengthControl length{"2147483646"};
    ManualRepeatTimer timer;
    KeyHold hold{length, timer};
    Texts changes;
};

TEST_F(KeyHoldTest, StepsAtOnceThenOnTheArrowsBeatWrappingAtTheTopUntilTheKeyComesUp)
{
    hold.press(StepDirection::Up);
    EXPECT_EQ(changes, Texts({"2147483647"}));
    timer.advance(399ms);
    hold.press(StepDirection::Up); // the keyboard's own repeat
    EXPECT_EQ(changes.size(), 1u);
    timer.advance(1ms);
    timer.advance(200ms);
    EXPECT_EQ(changes, Texts({"2147483647", "-2147483648", "-2147483647", "-2147483646"}));
    hold.release(StepDirection::Down); // another key's release
    timer.advance(100ms);
    EXPECT_EQ(changes.size(), 5u);
    hold.release(StepDirection::Up);
    timer.advance(1000ms);
    EXPECT_EQ(changes.size(), 5u);
    EXPECT_FALSE(hold.held());
}

TEST_F(KeyHoldTest, AnotherKeyTakesOverOnItsOwnBeatAndCancelEndsItWithoutAStep)
{
    length.setValue(50);
    changes.clear();
    hold.press(StepDirection::Up);
    timer.advance(450ms);
    hold.press(StepDirection::Down);
    timer.advance(399ms);
    EXPECT_EQ(changes, Texts({"51", "52", "51"}));
    timer.advance(101ms);
    EXPECT_EQ(changes, Texts({"51", "52", "51", "50", "49"}));
    hold.cancel();
    timer.advance(1000ms);
    EXPECT_EQ(changes.size(), 5u);
    EXPECT_FALSE(timer.running());
}

} // namespace
} // namespace ml

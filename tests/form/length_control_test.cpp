/*
 * Tests the length control from its rules up to its callbacks. Three tables pin the free functions
 * that read a text, step a value and judge typed characters. The fixture then records what a
 * LengthControl tells its view and its change handler in one shared list, so that the order
 * between the two is checked as well.
 */
#include "form/length_control.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ml {
namespace {

// Leading blanks, a sign and hexadecimal after $ are accepted ($1F is 16 + 15 = 31). A trailing
// blank is not, and 2147483648, one past the largest value, gives zero rather than a clamped or
// wrapped number.
TEST(LengthRules, ATextReadsAsItsIntegerAndAnythingElseAsZero)
{
    // clang-format off
    const struct { const char* text; std::int32_t value; } cases[] = {
        {"150", 150}, {"-7", -7}, {"+7", 7}, {"  12", 12}, {"$1F", 31},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"", 0}, {"-", 0}, {"+", 0}, {"1.5", 0}, {"1,5", 0}, {"abc", 0}, {"12 ", 0}, {"2147483648", 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lengthValue(c.text), c.value);
    }
}

// Signed overflow is undefined in C++, so plain int32 addition cannot be relied on for the wrap
// from 2147483647 to INT32_MIN.
TEST(LengthRules, AStepIsOneAndWrapsAtBothEnds)
{
    // clang-format off
    const struct { std::int32_t from; StepDirection direction; std::int32_t to; } cases[] = {
        {50,         StepDirection::Up,   51},
        {50,         StepDirection::Down, 49},
        {0,          StepDirection::Down, -1},
        {-1,         StepDirection::Up,   0},
        {2147483647, StepDirection::Up,   INT32_MIN},
        {INT32_MIN,  StepDirection::Down, 2147483647},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(steppedLength(c.from, c.direction), c.to);
    }
}

// A run of characters is judged as a whole: "12" goes in, "1a" is refused altogether. Control
// characters and empty text pass as commands, except Enter, which is refused. The $ is refused
// here although lengthValue() reads it.
TEST(LengthRules, TypedCharactersAreDigitsSignsAndTheDecimalSeparatorOnly)
{
    // clang-format off
    const struct { std::u16string_view typed; std::u16string_view separator; TypedText verdict; } cases[] = {
        {u"0",  u".", TypedText::Insert},  {u"9", u".", TypedText::Insert},
        {u"+",  u".", TypedText::Insert},  {u"-", u".", TypedText::Insert},
        {u"12", u".", TypedText::Insert},  // several at once (an input method)
        {u".",  u".", TypedText::Insert},  {u",", u",", TypedText::Insert},
        {u",",  u".", TypedText::Refuse},  {u".", u",", TypedText::Refuse},
        {u"a",  u".", TypedText::Refuse},  {u"e", u".", TypedText::Refuse},   {u"$", u".", TypedText::Refuse},
        {u" ",  u".", TypedText::Refuse},  {u"１", u".", TypedText::Refuse},  {u"長", u".", TypedText::Refuse},
        {u"1a", u".", TypedText::Refuse},
        {u"\r", u".", TypedText::Refuse},  {u"\n", u".", TypedText::Refuse},  // Enter
        {u"\b", u".", TypedText::Command}, {u"\x01", u".", TypedText::Command}, // Backspace, Ctrl+A
        {u"\x7f", u".", TypedText::Command}, {u"", u".", TypedText::Command},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Prints the count and the first code unit, because control characters would not be
        // readable in a failure message.
        SCOPED_TRACE(testing::Message() << "typed " << std::u16string(c.typed).size() << " units, first "
                                        << (c.typed.empty() ? 0 : int(c.typed.front())));
        EXPECT_EQ(classifyTyped(c.typed, c.separator), c.verdict);
    }
}

class LengthControlTest : public ::testing::Test {
protected:
    LengthControlTest()
    {
        control.setView([this](const std::string& text) { events.push_back("show " + text); });
        // Reads the text back from the control, so the list also proves that the new text is in
        // place when the change runs.
        control.setOnChange([this] { events.push_back("change " + control.text()); });
    }
    LengthControl control{"150"};
    std::vector<std::string> events;
};

TEST_F(LengthControlTest, OnlyAnActualChangeOfTheTextIsShownAndReported)
{
    // Neither call changes the text "150", so neither callback runs.
    control.setValue(150);
    control.textEdited("150");
    EXPECT_TRUE(events.empty());

    control.setValue(50);
    // A user's edit is reported but not shown back, and its text is kept as typed, zeros included.
    control.textEdited("007");
    control.setValue(7); // the same value, another text
    control.textEdited("");
    // The empty text counts as zero, so a step down gives -1; in the same way "abc" steps up to 1.
    control.step(StepDirection::Down);
    control.textEdited("abc");
    control.step(StepDirection::Up);
    EXPECT_EQ(events,
              (std::vector<std::string>{"show 50", "change 50", "change 007", "show 7", "change 7", "change ",
                                        "show -1", "change -1", "change abc", "show 1", "change 1"}));
}

TEST_F(LengthControlTest, AFailingChangeLeavesTheNewTextInPlace)
{
    // Replaces the fixture's recording handler, which is why no "change" entry appears below.
    control.setOnChange([] { throw std::runtime_error("draw failed"); });
    EXPECT_THROW(control.setValue(250), std::runtime_error);
    EXPECT_EQ(control.text(), "250");
    EXPECT_EQ(events, std::vector<std::string>{"show 250"}) << "shown before the change runs";
}

} // namespace
} // namespace ml

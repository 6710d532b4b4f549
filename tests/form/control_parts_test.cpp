// Where the composite controls' parts lie, which every front end places them
// at and every scenario driver clicks.
#include "form/control_parts.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace ml {

void PrintTo(const PartBox& box, std::ostream* out)
{
    *out << box.left << "," << box.top << " " << box.width << "x" << box.height;
}

namespace {

TEST(ControlParts, TheLengthControlsFieldAndArrowsShareItsBox)
{
    const SpinEditParts spin = spinEditParts(definitionOf(ControlId::SpinEdit1));
    EXPECT_EQ(spin.field, (PartBox{656, 456, 58, 37}));
    EXPECT_EQ(spin.up, (PartBox{714, 456, 15, 18}));
    EXPECT_EQ(spin.down, (PartBox{714, 474, 15, 19}));
}

TEST(ControlParts, TheFigureTypeItemsShareTheHeightBelowTheCaption)
{
    // clang-format off
    const struct { int index; PartBox box, circle, words; } cases[] = {
        {0, {480, 617, 145, 32}, {480, 626, 13, 13}, {497, 617, 128, 32}},
        {1, {480, 649, 145, 32}, {480, 658, 13, 13}, {497, 649, 128, 32}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const RadioItemParts item = radioItemParts(definitionOf(ControlId::RadioGroup1), c.index);
        EXPECT_EQ(item.box, c.box);
        EXPECT_EQ(item.circle, c.circle);
        EXPECT_EQ(item.words, c.words);
    }
}

// Three items in a group of its own font: the rows follow its font, not the
// window's, and the pixels that do not divide evenly stay below the last row.
TEST(ControlParts, ItemsFollowTheGroupsOwnFontAndLeaveTheRemainderBelow)
{
    static constexpr std::string_view kItems[] = {"a", "b", "c"};
    ControlDefinition group = definitionOf(ControlId::RadioGroup1);
    group.items = kItems;
    group.fontHeight = -12;
    group.height = 60;
    // 60 - 14 of caption - 4 of margin = 42: three rows of 14.
    EXPECT_EQ(radioItemParts(group, 0).box, (PartBox{480, 610, 145, 14}));
    EXPECT_EQ(radioItemParts(group, 2).box, (PartBox{480, 638, 145, 14}));
    EXPECT_EQ(radioItemParts(group, 2).circle, (PartBox{480, 638, 13, 13}));
    group.height = 62;
    EXPECT_EQ(radioItemParts(group, 2).box, (PartBox{480, 638, 145, 14}));
}

TEST(ControlParts, TheClickablePartsAreNamedAsTheScenariosNameThem)
{
    std::vector<std::string> names;
    for (const NamedPart& part : clickableParts())
        names.push_back(part.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"RadioGroup1.0", "RadioGroup1.1", "SpinEdit1.field", "SpinEdit1.up",
                                        "SpinEdit1.down"}));
    EXPECT_EQ(clickableParts()[1].box, (PartBox{480, 649, 145, 32}));
    EXPECT_EQ(clickableParts()[4].box, (PartBox{714, 474, 15, 19}));
}

} // namespace
} // namespace ml

/*
 * Checks the table of control definitions as plain data, with no window and no shared fixture, so
 * the tests do not depend on their order. They read the table through its lookups by id and by
 * name and compare the results with lists written out here. A control that is added, renamed or
 * moved in the tab order therefore has to be changed here as well as in the table.
 */
#include "form/form_definition.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// What both front ends build from. The places, texts and colours themselves are
// checked where a front end has built its window from them.
namespace ml {
namespace {

TEST(FormDefinition, EveryControlOnceInDeclaredOrderFoundByItsName)
{
    const auto controls = controlDefinitions();
    ASSERT_EQ(controls.size(), 54u);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(std::string(controls[i].name));
        // An id is also the entry's position, so the enum and the table must be extended at the
        // same place.
        EXPECT_EQ(static_cast<std::size_t>(controls[i].id), i);
        // Addresses are compared: both lookups must give the table's own entry, not an equal copy.
        EXPECT_EQ(&definitionOf(controls[i].id), &controls[i]);
        EXPECT_EQ(findControl(controls[i].name), &controls[i]);
        EXPECT_TRUE(names.insert(controls[i].name).second) << "named twice";
    }
    EXPECT_EQ(controls.front().name, "Image1");
    EXPECT_EQ(controls.back().name, "Label33");
    EXPECT_EQ(findControl("Edit14"), nullptr);
    EXPECT_EQ(findControl("edit1"), nullptr);
}

TEST(FormDefinition, DefaultTextsByName)
{
    // clang-format off
    const struct { const char* name; const char* text; } cases[] = {
        {"Edit1", "150"}, {"Edit2", "1"},  {"Edit3", "c:\\stimulus.bmp"}, {"Edit4", "50"},  {"Edit5", "0"},
        {"Edit6", "255"}, {"Edit7", "1"},  {"Edit8", "1"},   {"Edit9", "0"}, {"Edit10", "50"}, {"Edit11", "30"},
        {"Edit12", "150"}, {"Edit13", "250"}, {"SpinEdit1", "150"},
        {"RadioGroup1", "テスト図形の種類"}, {"BitBtn1", "閉じる(&C)"}, {"Label30", "と"},
        {"Image1", ""}, {"Nothing", ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Image1 has no text and Nothing is no control; both read as empty, so the result does not
        // tell the two apart.
        EXPECT_EQ(defaultText(c.name), c.text);
    }
    const auto items = definitionOf(ControlId::RadioGroup1).items;
    EXPECT_EQ(std::vector<std::string_view>(items.begin(), items.end()),
              (std::vector<std::string_view>{"2つ上下に", "ブレンターノ型"}));
}

TEST(FormDefinition, TheTabOrderRunsThroughTheInputControlsOnce)
{
    // One slot per tab stop; an empty name marks a slot not yet taken.
    std::vector<std::string_view> order(19);
    for (const ControlDefinition& def : controlDefinitions()) {
        SCOPED_TRACE(std::string(def.name));
        const bool takesFocus = def.kind != ControlKind::Label && def.kind != ControlKind::Image
            && def.kind != ControlKind::SaveDialog;
        // Labels, the image and the save dialog carry a negative index. Stopping here also keeps a
        // negative index from turning into a huge subscript in the cast below.
        ASSERT_EQ(def.tabIndex >= 0, takesFocus);
        if (takesFocus) {
            ASSERT_LT(def.tabIndex, 19);
            EXPECT_TRUE(order[static_cast<std::size_t>(def.tabIndex)].empty()) << "tab index taken twice";
            order[static_cast<std::size_t>(def.tabIndex)] = def.name;
        }
    }
    EXPECT_EQ(
        order,
        (std::vector<std::string_view>{"BitBtn1", "Button1", "Edit1", "Edit2", "Edit5", "Edit6", "Edit7",
                                       "Edit8", "Edit9", "Edit10", "Edit11", "RadioGroup1", "Edit12",
                                       "SpinEdit1", "Button3", "Edit3", "Edit4", "Edit13", "Button2"}));
}

TEST(FormDefinition, FontColoursAsRgb)
{
    EXPECT_EQ(fontColorRgb(FontColor::Black), 0x000000);
    EXPECT_EQ(fontColorRgb(FontColor::Red), 0xFF0000);
    EXPECT_EQ(fontColorRgb(FontColor::Blue), 0x0000FF);
    EXPECT_EQ(fontColorRgb(FontColor::Teal), 0x008080);
    // Minus one lies outside 0x000000 to 0xFFFFFF, so it cannot be mistaken for a colour.
    EXPECT_EQ(fontColorRgb(FontColor::Window), -1);
}

} // namespace
} // namespace ml

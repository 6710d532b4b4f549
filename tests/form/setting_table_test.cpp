#include "form/setting_table.h"
#include "platform/rtl/text_to_int.h"

#include <gtest/gtest.h>

#include <string>

namespace ml {
namespace {

// What files, command lines and the window agree on for each setting: a row
// that moves to another control or column changes every record and script
// that names it.
TEST(SettingTable, EachSettingKeepsItsControlColumnAndOption)
{
    // clang-format off
    const struct { const char* control; const char* column; const char* name; } rows[] = {
        {"RadioGroup1", "figure_type",      "type"},
        {"Edit1",       "shaft_length",     "shaft-length"},
        {"Edit2",       "shaft_width",      "shaft-width"},
        {"Edit12",      "gap",              "gap"},
        {"Edit5",       "frame_gray",       "frame-gray"},
        {"Edit6",       "fill_gray",        "fill-gray"},
        {"Edit9",       "fin_gray",         "fin-gray"},
        {"Edit7",       "frame_width",      "frame-width"},
        {"Edit8",       "fin_width",        "fin-width"},
        {"Edit10",      "fin_length",       "fin-length"},
        {"Edit11",      "fin_angle",        "fin-angle"},
        {"Edit4",       "initial_length_1", "initial-length-1"},
        {"Edit13",      "initial_length_2", "initial-length-2"},
        {"SpinEdit1",   "",                 "length"},
    };
    // clang-format on
    ASSERT_EQ(std::size(rows), settingSpecs().size());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SettingSpec* spec = findSetting(row.name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(definitionOf(spec->control).name, row.control);
        EXPECT_EQ(spec->column, row.column);
    }
    EXPECT_EQ(findSetting("fin_angle"), nullptr); // a record column is not an option
    EXPECT_EQ(findSetting(""), nullptr);
}

TEST(SettingTable, EveryEditSettingStartsFromAnIntegerAndEveryDrawnFieldHasItsEdit)
{
    for (const SettingSpec& spec : settingSpecs()) {
        SCOPED_TRACE(std::string(spec.name));
        if (heldInEdit(spec) || spec.control == ControlId::SpinEdit1) {
            EXPECT_NO_THROW(StrToInt(definitionOf(spec.control).text));
        }
        if (spec.drawn) {
            EXPECT_EQ(editOf(*spec.drawn), spec.control);
        }
        // the renderer cannot set what does not show in the image, and a
        // conditions file cannot set what the schedule sets itself
        EXPECT_EQ(spec.rendered,
                  spec.setting != Setting::InitialLength1 && spec.setting != Setting::InitialLength2);
        EXPECT_EQ(spec.scheduled, spec.setting != Setting::OutwardLength);
    }
}

} // namespace
} // namespace ml

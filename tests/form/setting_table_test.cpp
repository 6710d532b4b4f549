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
    ASSERT_EQ(std::size(rows), settingRows().size());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SettingRow* setting = findSetting(row.name);
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(definitionOf(setting->control).name, row.control);
        EXPECT_EQ(setting->column, row.column);
    }
    EXPECT_EQ(findSetting("fin_angle"), nullptr); // a record column is not an option
    EXPECT_EQ(findSetting(""), nullptr);
}

TEST(SettingTable, EveryEditSettingStartsFromAnIntegerAndEveryDrawnFieldHasItsEdit)
{
    for (const SettingRow& setting : settingRows()) {
        SCOPED_TRACE(std::string(setting.name));
        if (heldInEdit(setting) || setting.control == ControlId::SpinEdit1) {
            EXPECT_NO_THROW(StrToInt(definitionOf(setting.control).text));
        }
        if (setting.drawn) {
            EXPECT_EQ(editOf(*setting.drawn), setting.control);
        }
        // the renderer cannot set what does not show in the image, and a
        // conditions file cannot set what the schedule sets itself
        EXPECT_EQ(setting.rendered,
                  setting.id != Setting::InitialLength1 && setting.id != Setting::InitialLength2);
        EXPECT_EQ(setting.scheduled, setting.id != Setting::OutwardLength);
    }
}

} // namespace
} // namespace ml

#include "platform/rtl/text_to_int.h"
#include "settings/setting_table.h"
#include "settings/setting_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace ml {
namespace {

// What files, command lines and every front end agree on for each setting: a
// row that changes a column, an option or a default changes every record,
// script and conditions file that names it.
TEST(SettingTable, EachSettingKeepsItsColumnOptionAndDefault)
{
    // clang-format off
    const struct { const char* name; const char* column; const char* defaultText; int drawOrder; } rows[] = {
        {"type",             "figure_type",      "stacked", -1},
        {"shaft-length",     "shaft_length",     "150",      0},
        {"shaft-width",      "shaft_width",      "1",        1},
        {"gap",              "gap",              "150",      9},
        {"frame-gray",       "frame_gray",       "0",        2},
        {"fill-gray",        "fill_gray",        "255",      3},
        {"fin-gray",         "fin_gray",         "0",        4},
        {"frame-width",      "frame_width",      "1",        5},
        {"fin-width",        "fin_width",        "1",        6},
        {"fin-length",       "fin_length",       "50",       7},
        {"fin-angle",        "fin_angle",        "30",       8},
        {"initial-length-1", "initial_length_1", "50",      -1},
        {"initial-length-2", "initial_length_2", "250",     -1},
        {"length",           "",                 "150",     -1},
    };
    // clang-format on
    ASSERT_EQ(std::size(rows), settingRows().size());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const SettingRow* setting = findSetting(row.name);
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->column, row.column);
        EXPECT_EQ(setting->defaultText, row.defaultText);
        EXPECT_EQ(setting->drawOrder, row.drawOrder);
        if (setting->column.empty())
            EXPECT_EQ(findSettingColumn(row.column), nullptr);
        else
            EXPECT_EQ(findSettingColumn(row.column), setting);
        if (setting->kind != SettingKind::FigureType) {
            EXPECT_NO_THROW(StrToInt(setting->defaultText));
        }
        // the renderer cannot set what does not show in the image, and a
        // conditions file cannot set what the schedule sets itself
        EXPECT_EQ(setting->rendered,
                  setting->id != Setting::InitialLength1 && setting->id != Setting::InitialLength2);
        EXPECT_EQ(setting->scheduled, setting->id != Setting::OutwardLength);
    }
    EXPECT_EQ(findSetting("fin_angle"), nullptr); // a record column is not an option
    EXPECT_EQ(findSettingColumn("fin-angle"), nullptr);
    EXPECT_EQ(findSetting(""), nullptr);
    EXPECT_EQ(kDefaultFigureType, 0); // stacked
}

} // namespace
} // namespace ml

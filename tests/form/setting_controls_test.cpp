#include "form/setting_controls.h"

#include <gtest/gtest.h>

#include <string>

namespace ml {
namespace {

// Where the window shows each setting: a row that moves to another control
// changes what a user types where, and what the scenario drivers click.
TEST(SettingControls, EachSettingKeepsItsControlAndLabel)
{
    // clang-format off
    const struct { Setting setting; const char* control; const char* label; } rows[] = {
        {Setting::FigureType,     "RadioGroup1", "RadioGroup1"},
        {Setting::ShaftLength,    "Edit1",       "Label1"},
        {Setting::ShaftWidth,     "Edit2",       "Label3"},
        {Setting::Gap,            "Edit12",      "Label22"},
        {Setting::FrameGray,      "Edit5",       "Label8"},
        {Setting::FillGray,       "Edit6",       "Label9"},
        {Setting::FinGray,        "Edit9",       "Label16"},
        {Setting::FrameWidth,     "Edit7",       "Label12"},
        {Setting::FinWidth,       "Edit8",       "Label14"},
        {Setting::FinLength,      "Edit10",      "Label18"},
        {Setting::FinAngle,       "Edit11",      "Label20"},
        {Setting::InitialLength1, "Edit4",       "Label29"},
        {Setting::InitialLength2, "Edit13",      "Label29"},
        {Setting::OutwardLength,  "SpinEdit1",   "Label5"},
    };
    // clang-format on
    ASSERT_EQ(std::size(rows), kSettingCount);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(settingRow(row.setting).name));
        EXPECT_EQ(definitionOf(controlOf(row.setting)).name, row.control);
        EXPECT_EQ(definitionOf(controlsOf(row.setting).label).name, row.label);
    }
}

} // namespace
} // namespace ml

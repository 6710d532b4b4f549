#include "platform/rtl/exception.h"
#include "stimulus/stimulus_settings.h"
#include "support/table_setting_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ml {
namespace {

// Every field gets a value no other field has, so a field read from the wrong
// control (or two swapped) cannot pass.
TEST(ReadSettings, ReadsEachFieldFromItsOwnControl)
{
    test::TableSettingSource source;
    source.set(Setting::ShaftLength, "101")
        .set(Setting::ShaftWidth, "102")
        .set(Setting::FrameGray, "103")
        .set(Setting::FillGray, "104")
        .set(Setting::FrameWidth, "105")
        .set(Setting::FinWidth, "106")
        .set(Setting::FinGray, "107")
        .set(Setting::FinLength, "108")
        .set(Setting::FinAngle, "109")
        .set(Setting::Gap, "110");
    source.type = 1;
    const StimulusSettings s = readSettings(source);
    EXPECT_EQ(s.ShaftLength, 101);
    EXPECT_EQ(s.ShaftThickness, 102);
    EXPECT_EQ(s.FrameGray, 103);
    EXPECT_EQ(s.FillGray, 104);
    EXPECT_EQ(s.FrameWidth, 105);
    EXPECT_EQ(s.FinWidth, 106);
    EXPECT_EQ(s.FinGray, 107);
    EXPECT_EQ(s.FinLength, 108);
    EXPECT_EQ(s.FinAngle, 109);
    EXPECT_EQ(s.StackGap, 110);
    EXPECT_EQ(s.FigureType, 1);
}

TEST(ReadSettings, TheFirstBadTextInReadingOrderIsTheOneReported)
{
    // Reading order: Edit1, Edit2, Edit5, Edit6, Edit9, Edit7, Edit8, Edit10, Edit11, Edit12.
    const std::vector<Setting> order = {
        Setting::ShaftLength, Setting::ShaftWidth, Setting::FrameGray,
        Setting::FillGray,    Setting::FinGray,        Setting::FrameWidth,
        Setting::FinWidth,    Setting::FinLength,      Setting::FinAngle,
        Setting::Gap,
    };
    // Make field i and every later field bad with distinct texts: field i must be named.
    for (std::size_t i = 0; i < order.size(); ++i) {
        test::TableSettingSource source;
        for (std::size_t j = i; j < order.size(); ++j)
            source.set(order[j], "bad" + std::to_string(j));
        SCOPED_TRACE(i);
        try {
            readSettings(source);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'bad" + std::to_string(i) + "' は整数ではありません");
        }
    }
}

} // namespace
} // namespace ml

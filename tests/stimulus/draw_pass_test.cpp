#include "platform/canvas/picture.h"
#include "platform/rtl/exception.h"
#include "stimulus/draw_pass.h"
#include "support/reference_drawing.h"
#include "support/same_image.h"
#include "support/table_setting_source.h"

#include <gtest/gtest.h>

#include <string>

namespace ml {
namespace {

using test::sameImage;

const Bitmap kWhite(600, 400);

std::string drawExpectingFailure(const SettingSource& source, Picture& picture)
{
    try {
        drawStimulus(source, picture);
    } catch (const EConvertError& e) {
        return e.what();
    }
    return "no exception";
}

TEST(DrawPass, ABadTextLeavesAWhiteImageInItsOldPixelFormat)
{
    test::TableSettingSource source;
    source.set(Setting::FinLength, "abc");

    Picture fresh(600, 400);
    EXPECT_EQ(drawExpectingFailure(source, fresh), "'abc' は整数ではありません");
    EXPECT_TRUE(sameImage(fresh.bitmap(), kWhite));
    EXPECT_EQ(fresh.bitmap().pixelFormat(), PixelFormat::Device);

    // After a good pass the bitmap is 24-bit, and a failing pass keeps it so.
    Picture drawn(600, 400);
    drawStimulus(test::TableSettingSource{}, drawn);
    ASSERT_EQ(drawn.bitmap().pixelFormat(), PixelFormat::Bit24);
    EXPECT_EQ(drawExpectingFailure(source, drawn), "'abc' は整数ではありません");
    EXPECT_TRUE(sameImage(drawn.bitmap(), kWhite));
    EXPECT_EQ(drawn.bitmap().pixelFormat(), PixelFormat::Bit24);

    // The gap is read whatever the figure type.
    test::TableSettingSource badGap;
    badGap.type = 1;
    badGap.set(Setting::Gap, " 1 ");
    EXPECT_EQ(drawExpectingFailure(badGap, drawn), "' 1 ' は整数ではありません");
}

TEST(DrawPass, UnknownFigureTypesOnlyClear)
{
    for (const std::int32_t type : {-1, 2, 2147483647}) {
        SCOPED_TRACE(type);
        test::TableSettingSource source;
        source.type = type;
        Picture picture(600, 400);
        drawStimulus(test::TableSettingSource{}, picture); // something to clear away
        drawStimulus(source, picture);
        EXPECT_TRUE(sameImage(picture.bitmap(), kWhite));
        EXPECT_EQ(picture.bitmap().pixelFormat(), PixelFormat::Bit24);
    }
}

TEST(DrawPass, ThePenLeftByOnePassShapesTheNextClear)
{
    constexpr Rgb kMark = 0x123456;
    const auto markEdges = [](Bitmap& bitmap) {
        bitmap.setPixel(599, 10, kMark);
        bitmap.setPixel(10, 399, kMark);
        bitmap.setPixel(599, 399, kMark);
        bitmap.setPixel(598, 398, kMark);
    };

    // A pass with hidden fins and no frame leaves the pen clear: the next clear
    // is one pixel short on the right and at the bottom.
    test::TableSettingSource hidden;
    hidden.type = 1;
    hidden.set(Setting::FinWidth, "0").set(Setting::FrameWidth, "0");
    Picture picture(600, 400);
    drawStimulus(hidden, picture);
    markEdges(picture.bitmap());
    drawStimulus(test::TableSettingSource{}, picture);
    EXPECT_EQ(picture.bitmap().pixel(599, 10), kMark);
    EXPECT_EQ(picture.bitmap().pixel(10, 399), kMark);
    EXPECT_EQ(picture.bitmap().pixel(599, 399), kMark);
    EXPECT_EQ(picture.bitmap().pixel(598, 398), 0xFFFFFFu);

    // That pass ended with the frame's solid pen: the following clear covers all.
    test::TableSettingSource clearOnly;
    clearOnly.type = -1;
    markEdges(picture.bitmap());
    drawStimulus(clearOnly, picture);
    EXPECT_TRUE(sameImage(picture.bitmap(), kWhite));
}

TEST(DrawPass, RedrawingTheSameSettingsGivesTheSameImage)
{
    test::TableSettingSource source;
    source.S = 57;
    source.set(Setting::ShaftWidth, "6").set(Setting::FillGray, "200");
    source.set(Setting::FinWidth, "5").set(Setting::FrameWidth, "3");
    Picture picture(600, 400);
    drawStimulus(source, picture);
    const Bitmap first = picture.bitmap();
    drawStimulus(source, picture);
    EXPECT_TRUE(sameImage(picture.bitmap(), first));
}

} // namespace
} // namespace ml

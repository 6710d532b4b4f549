/*
 * Turns the texts a front end holds into the numbers one draw pass works with, and a grey level
 * into a colour. The order of the reads is tied at compile time to the settings table, so a change
 * to the table's draw order stops the build until readSettings is brought into line.
 */
#include "stimulus/stimulus_settings.h"
#include "platform/rtl/text_to_int.h"
#include "platform/rtl/wrap32.h"
#include "stimulus/setting_source.h"

namespace ml {

namespace {

using S = Setting;
static_assert(drawnSetting(0) == S::ShaftLength && drawnSetting(1) == S::ShaftWidth && drawnSetting(2) == S::FrameGray
                  && drawnSetting(3) == S::FillGray && drawnSetting(4) == S::FinGray && drawnSetting(5) == S::FrameWidth
                  && drawnSetting(6) == S::FinWidth && drawnSetting(7) == S::FinLength && drawnSetting(8) == S::FinAngle
                  && drawnSetting(9) == S::Gap && kDrawnSettingCount == 10,
              "readSettings converts in the table's draw order");

} // namespace

TColor GrayToColor(std::int32_t gray)
{
    // Copies the level into all three colour bytes: 128 (0x80) gives 0x808080.
    return wrapMul(gray, 0x010101);
}

StimulusSettings readSettings(const SettingSource& source)
{
    // The order matters: the first bad text is the one reported. It is the
    // settings table's draw order (checked above).
    const auto read = [&source](Setting setting) { return StrToInt(source.fieldText(setting)); };
    StimulusSettings s;
    s.ShaftLength = read(Setting::ShaftLength);
    s.ShaftThickness = read(Setting::ShaftWidth);
    s.FrameGray = read(Setting::FrameGray);
    s.FillGray = read(Setting::FillGray);
    s.FinGray = read(Setting::FinGray);
    s.FrameWidth = read(Setting::FrameWidth);
    s.FinWidth = read(Setting::FinWidth);
    s.FinLength = read(Setting::FinLength);
    s.FinAngle = read(Setting::FinAngle);
    s.StackGap = read(Setting::Gap);
    // Reached only once all ten texts have converted, as a throw from StrToInt leaves the function
    // before it.
    s.FigureType = source.figureType();
    return s;
}

} // namespace ml

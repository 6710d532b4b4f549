#include "stimulus/stimulus_settings.h"
#include "platform/rtl/text_to_int.h"
#include "platform/rtl/wrap32.h"
#include "stimulus/setting_source.h"

namespace ml {

TColor GrayToColor(std::int32_t gray)
{
    return wrapMul(gray, 0x010101);
}

StimulusSettings readSettings(const SettingSource& source)
{
    const auto read = [&source](SettingField field) { return StrToInt(source.fieldText(field)); };

    // The order matters: the first bad text is the one reported.
    StimulusSettings s;
    s.ShaftLength = read(SettingField::ShaftLength);
    s.ShaftThickness = read(SettingField::ShaftThickness);
    s.FrameGray = read(SettingField::FrameGray);
    s.FillGray = read(SettingField::FillGray);
    s.FinGray = read(SettingField::FinGray);
    s.FrameWidth = read(SettingField::FrameWidth);
    s.FinWidth = read(SettingField::FinWidth);
    s.FinLength = read(SettingField::FinLength);
    s.FinAngle = read(SettingField::FinAngle);
    s.StackGap = read(SettingField::StackGap);
    s.FigureType = source.figureType();
    return s;
}

} // namespace ml

#pragma once

#include "platform/canvas/picture.h"
#include "stimulus/draw_pass.h"
#include "support/table_setting_source.h"

#include <cstdint>

namespace ml::test {

/// The image one draw pass gives on a new picture, as at start-up.
inline Bitmap drawOnNewPicture(const SettingSource& source)
{
    Picture picture(600, 400);
    drawStimulus(source, picture);
    return picture.bitmap();
}

/// The same for the window's default texts with this outward length and
/// figure type.
inline Bitmap drawOnNewPicture(std::int32_t outwardLength, std::int32_t figureType = 0)
{
    TableSettingSource source;
    source.S = outwardLength;
    source.type = figureType;
    return drawOnNewPicture(source);
}

} // namespace ml::test

#pragma once

#include "platform/canvas/picture.h"
#include "stimulus/draw_pass.h"

namespace ml::test {

/// The image one draw pass gives on a new picture, as at start-up.
inline Bitmap drawOnNewPicture(const SettingSource& source)
{
    Picture picture(600, 400);
    drawStimulus(source, picture);
    return picture.bitmap();
}

} // namespace ml::test

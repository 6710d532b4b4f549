#pragma once

#include "platform/canvas/bitmap.h"

namespace ml {
class SettingSource;
}

namespace ml::render {

/// The image the window saves when, right after it starts, `settings` are
/// typed in and the draw button is pressed: the start-up passes with the
/// window's defaults, then one pass with `settings` on the same picture, whose
/// clear uses the pen the start-up left. A text that is not an integer throws
/// EConvertError.
Bitmap renderAfterFreshStart(const SettingSource& settings);

} // namespace ml::render

#pragma once

#include "platform/canvas/picture.h"

namespace ml {
class SettingSource;
}

namespace ml::render {

/// Draws images as the window saves them when, right after it starts, the
/// settings are typed in and the draw button is pressed: the start-up passes
/// with the window's defaults, then one pass with the settings, whose clear
/// uses the pen the start-up left. The start-up is drawn once; every image
/// starts again from it, so that images do not depend on one another, and
/// reuses the same pixels, so that a batch does not fetch fresh memory for
/// each image.
class FreshStartRenderer {
public:
    FreshStartRenderer();
    FreshStartRenderer(const FreshStartRenderer&) = delete;
    FreshStartRenderer& operator=(const FreshStartRenderer&) = delete;

    /// The image for settings, valid until the next call. A text that is not
    /// an integer throws EConvertError.
    const Bitmap& render(const SettingSource& settings);

private:
    Picture startUp_; // as the start-up leaves it
    Picture image_;
};

} // namespace ml::render

#pragma once

#include "platform/canvas/bitmap.h"

namespace ml::render {

class StimulusTexts;

/// Draws images as the window saves them when, right after it starts, the
/// settings are typed in and the draw button is pressed: each image is drawn
/// by the window's own logic on a screenless form (form/screenless_form.h)
/// that starts afresh, takes the texts and is clicked, so images do not
/// depend on one another.
class FreshStartRenderer {
public:
    FreshStartRenderer() = default;
    FreshStartRenderer(const FreshStartRenderer&) = delete;
    FreshStartRenderer& operator=(const FreshStartRenderer&) = delete;

    /// The image for the texts, valid until the next call. Throws Exception
    /// with the window's message if the window would have shown one.
    const Bitmap& render(const StimulusTexts& texts);

private:
    Bitmap image_{0, 0};
};

} // namespace ml::render

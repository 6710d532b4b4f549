#pragma once

namespace ml {

class Picture;
class SettingSource;

/// One draw pass: reads the outward length, clears the image to white, reads
/// every setting, draws the selected figure type and switches the bitmap to 24
/// bits per pixel.
///
/// A setting text that is not an integer throws EConvertError after the clear:
/// the image is left white and its pixel format unchanged. The pen state the
/// pass leaves on the canvas carries over into the next pass's clear.
void drawStimulus(const SettingSource& source, Picture& picture);

} // namespace ml

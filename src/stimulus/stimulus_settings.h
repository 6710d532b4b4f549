#pragma once

#include "platform/canvas/color.h"
#include "settings/setting_words.h"

#include <cstdint>

namespace ml {

class SettingSource;

/// The values one draw pass reads. All 32-bit; arithmetic on them wraps.
struct StimulusSettings {
    std::int32_t OutwardLength = 0;  // S
    std::int32_t ShaftLength = 0;    // L
    std::int32_t ShaftThickness = 0; // T
    std::int32_t FrameGray = 0;
    std::int32_t FillGray = 0;
    std::int32_t FrameWidth = 0;
    std::int32_t FinWidth = 0;
    std::int32_t FinGray = 0;
    std::int32_t FinLength = 0;
    std::int32_t FinAngle = 0;
    std::int32_t StackGap = 0; // G
    std::int32_t FigureType = 0;
};

/// Reads every text field in the order the draw pass converts them (the settings
/// table's draw order), then the figure type. The first text that is not an integer throws EConvertError; later
/// fields are then not read. OutwardLength is left for the caller, which reads
/// it before clearing the image.
StimulusSettings readSettings(const SettingSource& source);

/// A brightness g (0 black … 255 white) as the colour g × 0x010101, wrapping
/// in 32 bits; values outside 0 … 255 are passed on, not rejected.
TColor GrayToColor(std::int32_t gray);

} // namespace ml

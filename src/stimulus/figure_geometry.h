#pragma once

#include "platform/canvas/color.h"
#include "stimulus/stimulus_settings.h"

#include <cstdint>

namespace ml {

/// Quantities every pass derives from the settings, shared by both layouts.
struct FigureGeometry {
    std::int32_t B = 0;  // L + 1
    std::int32_t C = 0;  // T + 1
    std::int32_t X0 = 0; // 300 - Round(B / 2)
    std::int32_t Y0 = 0; // 200 - Round(C / 2)
    std::int32_t H = 0;  // Round(G / 2)
    TColor frameColor = 0;
    TColor fillColor = 0;
    TColor finColor = 0;
};

FigureGeometry deriveGeometry(const StimulusSettings& settings);

/// The fin's offset from its corner: (Round(length × cos a), Round(length × sin a))
/// with a = (angle × pi) / 180, all in 80-bit extended precision as the x87
/// computes it (platform/rtl/extended.h), the same bits on every processor.
struct FinVector {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    friend bool operator==(const FinVector&, const FinVector&) = default;
};

FinVector finVector(std::int32_t finLength, std::int32_t finAngleDegrees);

/// Round(value / 2) with a real division, ties to even: half of 151 is 76,
/// half of 5 is 2, half of -99 is -50.
std::int32_t roundHalf(std::int32_t value);

} // namespace ml

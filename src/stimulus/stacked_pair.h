#pragma once

#include "stimulus/figure_geometry.h"
#include "stimulus/stimulus_settings.h"

namespace ml {

class Canvas;

/// Figure type 0: the outward figure above, the inward figure below, both
/// centred near x = 300 and 2 × H rows apart.
void drawStackedPair(Canvas& canvas, const StimulusSettings& settings, const FigureGeometry& geometry);

} // namespace ml

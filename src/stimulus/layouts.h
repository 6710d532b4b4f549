#pragma once

#include "stimulus/figure_geometry.h"
#include "stimulus/stimulus_settings.h"

namespace ml {

class Canvas;

/// Figure type 0: the outward figure above, the inward figure below, both
/// centred near x = 300 and 2 × H rows apart.
void drawStackedPair(Canvas& canvas, const StimulusSettings& settings, const FigureGeometry& geometry);

/// Figure type 1: both figures on one main line at row Y0, the inward figure on
/// the left, joined at a junction whose place depends only on the fin length.
void drawBrentanoForm(Canvas& canvas, const StimulusSettings& settings, const FigureGeometry& geometry);

} // namespace ml

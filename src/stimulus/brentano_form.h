#pragma once

#include "stimulus/figure_geometry.h"
#include "stimulus/stimulus_settings.h"

namespace ml {

class Canvas;

/// Figure type 1: both figures on one main line at row Y0, the inward figure on
/// the left, joined at a junction whose place depends only on the fin length.
void drawBrentanoForm(Canvas& canvas, const StimulusSettings& settings, const FigureGeometry& geometry);

} // namespace ml

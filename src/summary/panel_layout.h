#pragma once

#include "summary/plot_layout.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ml::summary {

// The pictures drawn as one panel per condition side by side (the
// psychometric functions, the staircase's tracks) share the panels' size,
// their axes and the condition's label under them, so that they read alike.
inline constexpr int kPlotHeight = 300;
inline constexpr int kPlotBottom = kPlotTop + kPlotHeight;
inline constexpr int kDataTop = kPlotTop + 12;
inline constexpr int kDataBottom = kPlotBottom - 12;
inline constexpr int kPanelWidth = 360;
inline constexpr int kPanelGap = 24;
inline constexpr Rgb kGuide = 0x909090; // the standard's line

/// The panel's left and bottom axes, and under its ticks the condition's
/// label lines and its standard, each centred on the panel. Returns the
/// bottom of the last line's text.
inline int addPanelFrame(Layers& layers, int panelLeft, int panelRight, std::vector<std::string> label,
                         std::int32_t standard)
{
    layers.frame.push_back(PlotBox{panelLeft - 1, kPlotTop, panelLeft, kPlotBottom + 1, kBlack});
    layers.frame.push_back(PlotBox{panelLeft - 1, kPlotBottom, panelRight, kPlotBottom + 1, kBlack});
    label.push_back("standard=" + std::to_string(standard));
    int top = kPlotBottom + kTickLength + 6 + kLineHeight + 4;
    for (const std::string& line : label) {
        layers.frame.push_back(text(panelLeft + (kPanelWidth - textWidth(line, kTextScale)) / 2, top, line));
        top += kLineHeight;
    }
    return top - kLineHeight + kTextHeight;
}

} // namespace ml::summary

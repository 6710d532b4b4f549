#pragma once

#include "summary/bitmap_font.h"
#include "summary/summary_plot.h"

#include <string>
#include <utility>
#include <vector>

namespace ml::summary {

// What every summary picture shares, so that they read as one set: the
// margin, the title above the plot, the lines of text, the ticks, the legend
// right of the plot and its participants' lines after the samples.
inline constexpr int kMargin = 16;
inline constexpr int kTextHeight = kGlyphHeight * kTextScale;
inline constexpr int kLineHeight = 22;
inline constexpr int kPlotTop = 56;
inline constexpr int kMostTicks = 8;
// Left of a plot: the tick numbers, right-aligned kTickNumberGap before the
// axis, and ticks kTickLength long that end one pixel short of it.
inline constexpr int kTickNumberGap = 10;
inline constexpr int kTickLength = 6;
// The legend: a sample kLegendSampleWidth wide at kLegendGap right of the
// plot, its text kLegendTextIndent right of the sample's left edge; the
// participants' lines follow the four of the samples.
inline constexpr int kLegendGap = 32;
inline constexpr int kLegendTextIndent = 36;
inline constexpr int kLegendSampleWidth = 24;
inline constexpr int kFirstParticipantLine = 4;

inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kGrid = 0xE6E6E6;

/// A picture's items by layer: the grid under the data, the axes, texts and
/// legend over them.
struct Layers {
    std::vector<PlotItem> grid;
    std::vector<PlotItem> data;
    std::vector<PlotItem> frame;

    /// The picture of these layers, width × height.
    SummaryPlot plot(int width, int height) &&
    {
        SummaryPlot plot;
        plot.width = width;
        plot.height = height;
        plot.items = std::move(grid);
        plot.items.insert(plot.items.end(), data.begin(), data.end());
        plot.items.insert(plot.items.end(), frame.begin(), frame.end());
        return plot;
    }
};

/// A line of ASCII text, the same in the bitmap and the vector file.
inline PlotText text(int left, int top, std::string ascii)
{
    return {left, top, ascii, std::move(ascii)};
}

} // namespace ml::summary

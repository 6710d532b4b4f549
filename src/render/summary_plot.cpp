/*
 * Turns a summary into a flat list of boxes, dashes, markers and texts at pixel positions, ready
 * for drawing elsewhere. The steps build on each other: the values give the axis scale, its widest
 * label the plot's left edge, the columns the right edge, and the legend starts from there. Items
 * are gathered as grid, data and frame and joined in that order, so that marks lie over the grid
 * and the axes over both.
 */
#include "render/summary_plot.h"

#include "render/bitmap_font.h"
#include "render/shown_text.h"
#include "render/summary_conditions.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ml::render {

namespace {

constexpr int kMargin = 16;
constexpr int kCharWidth = kGlyphAdvance * kTextScale;
constexpr int kTextHeight = kGlyphHeight * kTextScale;
constexpr int kLineHeight = 22;
constexpr int kPlotTop = 56;
constexpr int kPlotHeight = 360;
constexpr int kPlotBottom = kPlotTop + kPlotHeight;
// Values keep clear of the axis, so that a mark on the lowest tick shows whole.
constexpr int kDataTop = kPlotTop + 14;
constexpr int kDataBottom = kPlotBottom - 14;
constexpr int kMostTicks = 8;
constexpr int kColumnWidth = 168;
constexpr int kColumnInset = 24; // from a column's edge to its outermost marks
constexpr int kMarkSpacing = 10; // the least room between participants' marks
constexpr int kLongestShownId = 24;

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kGrid = 0xE6E6E6;
constexpr Rgb kStandard = 0x606060;
// Colours told apart with any colour vision, none pale enough to vanish on
// white; after them the shapes change.
constexpr std::array<Rgb, 6> kPalette = {0xE69F00, 0x56B4E9, 0x009E73, 0x0072B2, 0xD55E00, 0xCC79A7};
constexpr std::array<MarkerShape, 4> kShapes
    = {MarkerShape::Disc, MarkerShape::Square, MarkerShape::Triangle, MarkerShape::Diamond};

// Rounds towards minus infinity for a positive b, where C++ division rounds towards zero: -7 / 2
// is -3, and the remainder of -1 takes it to -4.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}

// The counterpart that rounds up, again for a positive b: 7 / 2 gives 4, while -7 / 2 stays at -3.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b)
{
    return a / b + (a % b != 0 && a > 0 ? 1 : 0);
}

/// The axis' range: multiples of a step of 1, 2 or 5 times a power of ten,
/// the smallest that covers low … high in at most kMostTicks intervals.
struct AxisScale {
    std::int64_t low = 0;
    std::int64_t high = 0;
    std::int64_t step = 1;

    /// The row of numerator / denominator (denominator > 0), rounded half
    /// down the image. Every term stays below 2^63: values are 32-bit and a
    /// denominator at most kMaxSummaryTrials.
    int rowOf(std::int64_t numerator, std::int64_t denominator) const
    {
        // The value comes as a fraction so that a mean is rounded once, to its pixel row. high
        // must be above low, or the division below is by zero. On an axis from 0 to 100, the value
        // 50 gives fromTop 50 * 332 = 16600, then (33200 + 100) / 200 = 166, hence row 236.
        const std::int64_t span = (high - low) * denominator;
        const std::int64_t fromTop = (high * denominator - numerator) * (kDataBottom - kDataTop);
        return kDataTop + static_cast<int>((2 * fromTop + span) / (2 * span));
    }
};

// Tries steps 1, 2, 5, 10, 20 and so on, and takes the first that fits. For 183 to 241, step 5
// needs 13 intervals (180 to 245), while step 10 needs 7 (180 to 250) and is taken.
AxisScale axisScale(std::int64_t low, std::int64_t high)
{
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            AxisScale scale;
            scale.step = factor * power;
            scale.low = floorDiv(low, scale.step) * scale.step;
            scale.high = ceilDiv(high, scale.step) * scale.step;
            // Happens when low and high are the same multiple of the step, as with a single value;
            // the added interval keeps rowOf from dividing by zero.
            if (scale.high == scale.low)
                scale.high += scale.step;
            if ((scale.high - scale.low) / scale.step <= kMostTicks)
                return scale;
        }
    }
}

// The colour changes with each participant and the shape after every six: index 5 is the last
// disc, index 6 a square in the first colour. After 24 participants the pairs repeat.
PlotMarker markerOf(std::size_t participant, int x, int y, bool hollow)
{
    return {x, y, kShapes[participant / kPalette.size() % kShapes.size()],
            kPalette[participant % kPalette.size()], hollow};
}

// For texts known to be ASCII, which are the same in both forms.
PlotText text(int left, int top, std::string ascii)
{
    return {left, top, ascii, ascii};
}

/// "#2 P02": the number always, so that the PNG, which draws only ASCII,
/// and the SVG, which shows any ID, name the participant alike.
PlotText participantText(int left, int top, std::size_t index, const std::string& id)
{
    const std::string number = '#' + std::to_string(index + 1);
    if (id.empty())
        return text(left, top, number + " (none)");
    // An ID that isn't printable ASCII leaves the number alone in the ASCII form. One longer than
    // 24 characters is cut to 21 and "...", which makes 24 again.
    std::string ascii = number;
    if (isPrintableAscii(id))
        ascii += ' ' + (id.size() <= kLongestShownId ? id : id.substr(0, kLongestShownId - 3) + "...");
    return {left, top, ascii, number + ' ' + shownText(id, kLongestShownId)};
}

int widest(const std::vector<std::string>& lines)
{
    int width = 0;
    for (const std::string& line : lines)
        width = std::max(width, textWidth(line, kTextScale));
    return width;
}

} // namespace

SummaryPlot layOutSummary(const Summary& summary)
{
    SummaryPlot plot;
    std::vector<PlotItem> grid;
    std::vector<PlotItem> data;
    std::vector<PlotItem> frame;

    // The summary must hold at least one point, as the range starts from the first.
    std::int64_t low = summary.points.front().finalLength;
    std::int64_t high = low;
    for (const SummaryPoint& point : summary.points) {
        low = std::min<std::int64_t>(low, point.finalLength);
        high = std::max<std::int64_t>(high, point.finalLength);
    }
    // The standards count towards the range too; otherwise the dashed line could fall outside the
    // plot when all final lengths lie to one side of it.
    for (const SummaryCondition& condition : summary.conditions) {
        low = std::min<std::int64_t>(low, condition.standard());
        high = std::max<std::int64_t>(high, condition.standard());
    }
    const AxisScale scale = axisScale(low, high);

    std::vector<std::string> tickLabels;
    for (std::int64_t value = scale.low; value <= scale.high; value += scale.step)
        tickLabels.push_back(std::to_string(value));
    // Leaves room for the labels, which end 10 pixels left of the plot, and for the ticks between
    // them and the axis.
    const int plotLeft = kMargin + widest(tickLabels) + 14;

    // Columns: wide enough for the label and for every participant's marks.
    const int participants = static_cast<int>(summary.participants.size());
    std::vector<std::vector<std::string>> labels;
    std::vector<int> columnLeft;
    std::vector<int> columnWidth;
    std::size_t labelLines = 0;
    int plotRight = plotLeft;
    for (const SummaryCondition& condition : summary.conditions) {
        labels.push_back(condition.label);
        labels.back().push_back("n=" + std::to_string(condition.both().count));
        labelLines = std::max(labelLines, labels.back().size());
        // With 13 participants the marks need 48 + 10 * 12 = 168 pixels, just the usual width;
        // from the 14th on the column grows by 10 for each.
        const int width = std::max(
            {kColumnWidth, widest(labels.back()) + 24, 2 * kColumnInset + kMarkSpacing * (participants - 1)});
        columnLeft.push_back(plotRight);
        columnWidth.push_back(width);
        plotRight += width;
    }

    for (std::size_t i = 0; i < tickLabels.size(); ++i) {
        const std::int64_t value = scale.low + static_cast<std::int64_t>(i) * scale.step;
        const int row = scale.rowOf(value, 1);
        grid.push_back(PlotBox{plotLeft, row, plotRight, row + 1, kGrid});
        frame.push_back(PlotBox{plotLeft - 7, row, plotLeft - 1, row + 1, kBlack});
        frame.push_back(
            text(plotLeft - 10 - textWidth(tickLabels[i], kTextScale), row - kTextHeight / 2, tickLabels[i]));
    }

    for (std::size_t c = 0; c < summary.conditions.size(); ++c) {
        const SummaryCondition& condition = summary.conditions[c];
        const int left = columnLeft[c];
        const int width = columnWidth[c];
        // The last column gets no dividing line at its right edge.
        if (c + 1 < summary.conditions.size())
            grid.push_back(PlotBox{left + width - 1, kPlotTop, left + width, kPlotBottom, kGrid});
        // The distance from the plot's left edge, modulo one dash and gap, goes along with each
        // piece, so that the dash pattern is reckoned from one origin across all columns.
        grid.push_back(PlotDash{left, left + width, scale.rowOf(condition.standard(), 1), 2,
                                (left - plotLeft) % (kDashOn + kDashOff), kStandard});
        const SeriesTotal both = condition.both();
        // The mean goes in as sum over count, without being rounded to a whole length first.
        const int meanRow = scale.rowOf(both.sum, both.count);
        frame.push_back(PlotBox{left + 12, meanRow - 1, left + width - 12, meanRow + 2, kBlack});
        for (std::size_t k = 0; k < labels[c].size(); ++k) {
            const std::string& line = labels[c][k];
            frame.push_back(text(left + (width - textWidth(line, kTextScale)) / 2,
                                 kPlotBottom + 12 + static_cast<int>(k) * kLineHeight, line));
        }
    }

    for (const SummaryPoint& point : summary.points) {
        const int left = columnLeft[point.condition] + kColumnInset;
        const int inner = columnWidth[point.condition] - 2 * kColumnInset;
        const int p = static_cast<int>(point.participant);
        // Spreads the participants evenly, each at the same place in every column of equal width:
        // with 4 of them and an inner width of 120, at 0, 40, 80 and 120. A lone one is centred,
        // which also avoids dividing by zero.
        const int x = participants == 1 ? left + inner / 2 : left + inner * p / (participants - 1);
        data.push_back(markerOf(point.participant, x, scale.rowOf(point.finalLength, 1), !point.ascending));
    }

    // The axes over the grid's ends.
    frame.push_back(PlotBox{plotLeft - 1, kPlotTop, plotLeft, kPlotBottom + 1, kBlack});
    frame.push_back(PlotBox{plotLeft - 1, kPlotBottom, plotRight, kPlotBottom + 1, kBlack});
    const std::string title = "final length (px) by condition: " + std::to_string(summary.points.size())
        + (summary.points.size() == 1 ? " trial, " : " trials, ") + std::to_string(participants)
        + (participants == 1 ? " participant" : " participants");
    frame.push_back(text(kMargin, kMargin, title));

    // The legend, right of the plot.
    const int legendLeft = plotRight + 32;
    const int legendText = legendLeft + 36;
    int legendWidth = 0;
    // Adds an entry, widens the legend if needed and returns the top of the given line for the
    // sample beside it. The caller must place the entry on that same line, since its position
    // isn't set here.
    const auto legendLine = [&](int line, PlotText entry) {
        legendWidth = std::max(legendWidth, textWidth(entry.ascii, kTextScale));
        frame.push_back(std::move(entry));
        return kPlotTop + line * kLineHeight;
    };
    const int standardTop = legendLine(0, text(legendText, kPlotTop, "standard"));
    frame.push_back(PlotDash{legendLeft, legendLeft + 24, standardTop + 6, 2, 0, kStandard});
    const int meanTop = legendLine(1, text(legendText, kPlotTop + kLineHeight, "mean"));
    frame.push_back(PlotBox{legendLeft, meanTop + 6, legendLeft + 24, meanTop + 9, kBlack});
    for (const bool ascending : {true, false}) {
        const int line = ascending ? 2 : 3;
        const int top = legendLine(
            line, text(legendText, kPlotTop + line * kLineHeight, ascending ? "ascending" : "descending"));
        frame.push_back(
            PlotMarker{legendLeft + 12, top + kTextHeight / 2, MarkerShape::Disc, kBlack, !ascending});
    }
    for (std::size_t p = 0; p < summary.participants.size(); ++p) {
        const int line = 4 + static_cast<int>(p);
        const int top = legendLine(
            line, participantText(legendText, kPlotTop + line * kLineHeight, p, summary.participants[p]));
        frame.push_back(markerOf(p, legendLeft + 12, top + kTextHeight / 2, false));
    }

    // The title starts at the left margin and may reach further right than the legend when there
    // are few columns.
    plot.width = std::max(legendText + legendWidth, kMargin + textWidth(title, kTextScale)) + kMargin;
    const int labelsBottom = kPlotBottom + 12 + static_cast<int>(labelLines - 1) * kLineHeight + kTextHeight;
    const int legendBottom
        = kPlotTop + static_cast<int>(summary.participants.size() + 3) * kLineHeight + kTextHeight;
    plot.height = std::max(labelsBottom, legendBottom) + kMargin;
    plot.items = std::move(grid);
    plot.items.insert(plot.items.end(), data.begin(), data.end());
    plot.items.insert(plot.items.end(), frame.begin(), frame.end());
    return plot;
}

} // namespace ml::render

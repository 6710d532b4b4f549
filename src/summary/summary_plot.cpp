#include "summary/summary_plot.h"

#include "platform/text/shown_text.h"
#include "settings/setting_words.h"
#include "summary/axis_range.h"
#include "summary/bitmap_font.h"
#include "summary/plot_layout.h"
#include "summary/summary_conditions.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ml::summary {

namespace {

constexpr int kPlotHeight = 360;
constexpr int kPlotBottom = kPlotTop + kPlotHeight;
// Values keep clear of the axis, so that a mark on the lowest tick shows whole.
constexpr int kDataTop = kPlotTop + 14;
constexpr int kDataBottom = kPlotBottom - 14;
// The plot starts kAxisRoom right of the margin and the widest tick number.
constexpr int kAxisRoom = 14;
constexpr int kColumnWidth = 168;
constexpr int kColumnInset = 24;  // from a column's edge to its outermost marks
constexpr int kMarkSpacing = 10;  // the least room between participants' marks
constexpr int kLabelPadding = 24; // across a column, beside its widest label line
constexpr int kLabelsTop = kPlotBottom + 12;
constexpr int kMeanInset = 12; // the mean's bar keeps clear of the column's edges
constexpr int kMeanThickness = 3;
constexpr int kStandardThickness = 2;
constexpr int kLongestShownId = 24;
constexpr int kLegendSampleTop = 6; // a legend's dash's or bar's top, below its text's

constexpr Rgb kStandard = 0x606060;
// Colours told apart with any colour vision, none pale enough to vanish on
// white; after them the shapes change.
constexpr std::array<Rgb, 6> kPalette = {0xE69F00, 0x56B4E9, 0x009E73, 0x0072B2, 0xD55E00, 0xCC79A7};
constexpr std::array<MarkerShape, 4> kShapes
    = {MarkerShape::Disc, MarkerShape::Square, MarkerShape::Triangle, MarkerShape::Diamond};

/// The axis' range (axis_range.h) and where a value falls on it.
struct AxisScale : AxisRange {
    /// The row of numerator / denominator (denominator > 0), rounded half
    /// down the image. Every term stays below 2^63: values are 32-bit and a
    /// denominator at most kMaxSummaryTrials.
    int rowOf(std::int64_t numerator, std::int64_t denominator) const
    {
        const std::int64_t span = (high - low) * denominator;
        const std::int64_t fromTop = (high * denominator - numerator) * (kDataBottom - kDataTop);
        return kDataTop + static_cast<int>((2 * fromTop + span) / (2 * span));
    }
};

AxisScale axisScale(std::int64_t low, std::int64_t high)
{
    return {axisRange(low, high, kMostTicks)};
}

PlotMarker markerOf(std::size_t participant, int x, int y, bool hollow)
{
    return {x, y, kShapes[participant / kPalette.size() % kShapes.size()],
            kPalette[participant % kPalette.size()], hollow};
}

} // namespace

/// The number always, so that the PNG, which draws only ASCII, and the SVG,
/// which shows any ID, name the participant alike.
PlotText participantText(int left, int top, std::size_t index, const std::string& id)
{
    const std::string number = '#' + std::to_string(index + 1);
    if (id.empty())
        return text(left, top, number + " (none)");
    std::string ascii = number;
    if (isPrintableAscii(id))
        ascii += ' ' + (id.size() <= kLongestShownId ? id : id.substr(0, kLongestShownId - 3) + "...");
    return {left, top, ascii, number + ' ' + shownText(id, kLongestShownId)};
}

namespace {

int widest(const std::vector<std::string>& lines)
{
    int width = 0;
    for (const std::string& line : lines)
        width = std::max(width, textWidth(line, kTextScale));
    return width;
}

/// The top of a text's line `line` of a block of lines starting at top.
int lineTop(int top, int line)
{
    return top + line * kLineHeight;
}

/// The vertical axis: its scale over every final length and standard, its
/// tick numbers, and its column (the plot starts right of the numbers).
struct Axis {
    AxisScale scale;
    std::vector<std::string> tickLabels;
    int left = 0;
};

Axis axisOf(const Summary& summary)
{
    std::int64_t low = summary.points.front().finalLength;
    std::int64_t high = low;
    for (const SummaryPoint& point : summary.points) {
        low = std::min<std::int64_t>(low, point.finalLength);
        high = std::max<std::int64_t>(high, point.finalLength);
    }
    for (const SummaryCondition& condition : summary.conditions) {
        low = std::min<std::int64_t>(low, condition.standard());
        high = std::max<std::int64_t>(high, condition.standard());
    }
    Axis axis;
    axis.scale = axisScale(low, high);
    for (std::int64_t value = axis.scale.low; value <= axis.scale.high; value += axis.scale.step)
        axis.tickLabels.push_back(std::to_string(value));
    axis.left = kMargin + widest(axis.tickLabels) + kAxisRoom;
    return axis;
}

/// One column per condition, side by side from the axis: wide enough for
/// its label and for every participant's marks.
struct Columns {
    std::vector<std::vector<std::string>> labels; // the condition's label, then "n=…"
    std::vector<int> left;
    std::vector<int> width;
    std::size_t labelLines = 0; // of the longest label
    int right = 0;              // of the last column
};

Columns columnsOf(const Summary& summary, int plotLeft)
{
    const int participants = static_cast<int>(summary.participants.size());
    Columns columns;
    columns.right = plotLeft;
    for (const SummaryCondition& condition : summary.conditions) {
        columns.labels.push_back(condition.label);
        columns.labels.back().push_back("n=" + std::to_string(condition.both().count));
        columns.labelLines = std::max(columns.labelLines, columns.labels.back().size());
        const int width = std::max({kColumnWidth, widest(columns.labels.back()) + kLabelPadding,
                                    2 * kColumnInset + kMarkSpacing * (participants - 1)});
        columns.left.push_back(columns.right);
        columns.width.push_back(width);
        columns.right += width;
    }
    return columns;
}

/// A grid line, a tick and its number for each step of the axis.
void layOutAxis(const Axis& axis, int plotRight, Layers& layers)
{
    for (std::size_t i = 0; i < axis.tickLabels.size(); ++i) {
        const std::int64_t value = axis.scale.low + static_cast<std::int64_t>(i) * axis.scale.step;
        const int row = axis.scale.rowOf(value, 1);
        layers.grid.push_back(PlotBox{axis.left, row, plotRight, row + 1, kGrid});
        layers.frame.push_back(PlotBox{axis.left - 1 - kTickLength, row, axis.left - 1, row + 1, kBlack});
        const std::string& number = axis.tickLabels[i];
        layers.frame.push_back(
            text(axis.left - kTickNumberGap - textWidth(number, kTextScale), row - kTextHeight / 2, number));
    }
}

/// Each condition's column: the line between it and the next, its standard
/// as a dashed line (in step from column to column), its mean as a bar, and
/// its label centred below the axis.
void layOutColumns(const Summary& summary, const Axis& axis, const Columns& columns, Layers& layers)
{
    for (std::size_t c = 0; c < summary.conditions.size(); ++c) {
        const SummaryCondition& condition = summary.conditions[c];
        const int left = columns.left[c];
        const int width = columns.width[c];
        if (c + 1 < summary.conditions.size())
            layers.grid.push_back(PlotBox{left + width - 1, kPlotTop, left + width, kPlotBottom, kGrid});
        layers.grid.push_back(PlotDash{left, left + width, axis.scale.rowOf(condition.standard(), 1),
                                       kStandardThickness, (left - axis.left) % (kDashOn + kDashOff),
                                       kStandard});
        const SeriesTotal both = condition.both();
        const int meanTop = axis.scale.rowOf(both.sum, both.count) - kMeanThickness / 2;
        layers.frame.push_back(
            PlotBox{left + kMeanInset, meanTop, left + width - kMeanInset, meanTop + kMeanThickness, kBlack});
        for (std::size_t k = 0; k < columns.labels[c].size(); ++k) {
            const std::string& line = columns.labels[c][k];
            layers.frame.push_back(text(left + (width - textWidth(line, kTextScale)) / 2,
                                        lineTop(kLabelsTop, static_cast<int>(k)), line));
        }
    }
}

/// Each trial's final length as its participant's mark, the participants
/// spread evenly across the column (one alone in its middle).
void layOutMarks(const Summary& summary, const Axis& axis, const Columns& columns, Layers& layers)
{
    const int participants = static_cast<int>(summary.participants.size());
    for (const SummaryPoint& point : summary.points) {
        const int left = columns.left[point.condition] + kColumnInset;
        const int inner = columns.width[point.condition] - 2 * kColumnInset;
        const int p = static_cast<int>(point.participant);
        const int x = participants == 1 ? left + inner / 2 : left + inner * p / (participants - 1);
        layers.data.push_back(
            markerOf(point.participant, x, axis.scale.rowOf(point.finalLength, 1), !point.ascending));
    }
}

/// The legend right of the plot, a line each: the standard's dash, the
/// mean's bar, the two series' marks, then each participant's mark and ID.
/// Returns its right edge.
int layOutLegend(const Summary& summary, int plotRight, Layers& layers)
{
    const int sampleLeft = plotRight + kLegendGap;
    const int textLeft = sampleLeft + kLegendTextIndent;
    const int sampleMiddle = sampleLeft + kLegendSampleWidth / 2;
    int textRight = textLeft;
    const auto entry = [&](int line, PlotText label) {
        textRight = std::max(textRight, textLeft + textWidth(label.ascii, kTextScale));
        layers.frame.push_back(std::move(label));
        return lineTop(kPlotTop, line);
    };
    const int standardTop = entry(0, text(textLeft, lineTop(kPlotTop, 0), "standard"));
    layers.frame.push_back(PlotDash{sampleLeft, sampleLeft + kLegendSampleWidth,
                                    standardTop + kLegendSampleTop, kStandardThickness, 0, kStandard});
    const int meanTop = entry(1, text(textLeft, lineTop(kPlotTop, 1), "mean"));
    layers.frame.push_back(PlotBox{sampleLeft, meanTop + kLegendSampleTop, sampleLeft + kLegendSampleWidth,
                                   meanTop + kLegendSampleTop + kMeanThickness, kBlack});
    for (const bool ascending : {true, false}) {
        const int line = ascending ? 2 : 3;
        const int top
            = entry(line,
                    text(textLeft, lineTop(kPlotTop, line),
                         std::string(seriesWord(ascending ? Series::Ascending : Series::Descending))));
        layers.frame.push_back(
            PlotMarker{sampleMiddle, top + kTextHeight / 2, MarkerShape::Disc, kBlack, !ascending});
    }
    for (std::size_t p = 0; p < summary.participants.size(); ++p) {
        const int line = kFirstParticipantLine + static_cast<int>(p);
        const int top
            = entry(line, participantText(textLeft, lineTop(kPlotTop, line), p, summary.participants[p]));
        layers.frame.push_back(markerOf(p, sampleMiddle, top + kTextHeight / 2, false));
    }
    return textRight;
}

} // namespace

Rgb participantColor(std::size_t index) noexcept
{
    return kPalette[index % kPalette.size()];
}

SummaryPlot layOutSummary(const Summary& summary)
{
    Layers layers;
    const Axis axis = axisOf(summary);
    const Columns columns = columnsOf(summary, axis.left);
    layOutAxis(axis, columns.right, layers);
    layOutColumns(summary, axis, columns, layers);
    layOutMarks(summary, axis, columns, layers);
    // The axes over the grid's ends.
    layers.frame.push_back(PlotBox{axis.left - 1, kPlotTop, axis.left, kPlotBottom + 1, kBlack});
    layers.frame.push_back(PlotBox{axis.left - 1, kPlotBottom, columns.right, kPlotBottom + 1, kBlack});

    const int participants = static_cast<int>(summary.participants.size());
    const std::string title = "final length (px) by condition: " + std::to_string(summary.points.size())
        + (summary.points.size() == 1 ? " trial, " : " trials, ") + std::to_string(participants)
        + (participants == 1 ? " participant" : " participants");
    layers.frame.push_back(text(kMargin, kMargin, title));
    const int legendRight = layOutLegend(summary, columns.right, layers);

    const int labelsBottom = lineTop(kLabelsTop, static_cast<int>(columns.labelLines) - 1) + kTextHeight;
    const int legendBottom = lineTop(kPlotTop, kFirstParticipantLine + participants - 1) + kTextHeight;
    return std::move(layers).plot(std::max(legendRight, kMargin + textWidth(title, kTextScale)) + kMargin,
                                  std::max(labelsBottom, legendBottom) + kMargin);
}

} // namespace ml::summary

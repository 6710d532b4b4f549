// The curve's points come from normalCdf (exact_math) and IEEE arithmetic,
// rounded to whole pixels: the same picture from every build.
#include "summary/psychometric_plot.h"

#include "summary/axis_range.h"
#include "summary/bitmap_font.h"
#include "summary/constant_summary.h"
#include "summary/exact_math.h"
#include "summary/panel_layout.h"

#include <algorithm>
#include <cmath> // std::floor only: exact
#include <cstdint>

namespace ml::summary {

namespace {

// Keeping marks off the panel's edges also gives a disc at the lowest or highest x room to be
// drawn whole, as its radius is at most kSmallestDisc + kDiscGrowth = 8.
constexpr int kDataInset = 16; // the lowest and highest x keep clear of the panel's edges
constexpr int kCurveStep = 2;  // pixels between the curve's points
constexpr int kCurveThickness = 2;
constexpr int kMarkReach = 6; // x25's and x75's ticks reach this far above and below the curve
constexpr int kSmallestDisc = 3;
constexpr int kDiscGrowth = 5; // the largest level's disc is this much wider


// Listed from the top row down: layOutPanel pairs entry i with the proportion 1 − 0.25 · i, so the
// order and the even spacing must match that formula.
const std::vector<std::string> kProportionTicks = {"1", "0.75", "0.5", "0.25", "0"};

/// A fit far off its levels (a PSE of 10¹²) lands far outside the picture:
/// held within reach of an int, where a conversion is defined.
int nearestPixel(double value)
{
    // The bound fits a 32-bit int with room to spare, so the callers can still add a panel offset
    // to the result without overflow.
    constexpr double kFarOut = 1e9;
    const double nearest = std::floor(value + 0.5);
    // Written as a negated comparison so that a NaN, for which each comparison is false, also ends
    // here and not in the cast.
    if (!(nearest > -kFarOut))
        return static_cast<int>(-kFarOut);
    return nearest < kFarOut ? static_cast<int>(nearest) : static_cast<int>(kFarOut);
}

int yOf(double p)
{
    // Pixel rows grow downwards, so p = 1 falls on kDataTop and p = 0 on kDataBottom; p = 0.75
    // lies a quarter of the way down.
    return kDataTop + nearestPixel((1 - p) * (kDataBottom - kDataTop));
}

/// A condition's x axis: its range (axis_range.h) over its levels and
/// standard, and where a value falls in the panel.
struct XAxis : AxisRange {
    int left = 0; // the panel's data area, kDataInset in from its edges
    int right = 0;

    int xOf(double value) const
    {
        // Needs high > low, as the span is the divisor. With low 100, high 200 and a data area 300
        // pixels wide, the value 150 lands 150 pixels right of left.
        return left
            + nearestPixel((value - static_cast<double>(low)) / static_cast<double>(high - low)
                           * (right - left));
    }
    double valueAt(int x) const
    {
        // The inverse of xOf before its rounding: it gives the length under a pixel column, so the
        // curve can be sampled column by column. It needs right > left.
        return static_cast<double>(low)
            + static_cast<double>(x - left) / (right - left) * static_cast<double>(high - low);
    }
};

XAxis xAxisOf(std::int64_t low, std::int64_t high)
{
    XAxis axis;
    // Fills just the AxisRange part; left and right stay 0 until layOutPanel sets them, which it
    // must do before the first call of xOf or valueAt.
    static_cast<AxisRange&>(axis) = axisRange(low, high, kMostTicks);
    return axis;
}

/// One condition's panel: grid, axes, tick numbers, standard, label; then
/// each participant's discs, curve and marks.
void layOutPanel(const ConstantSummary& summary, std::size_t condition, int panelLeft, int largestLevel,
                 Layers& layers, int& labelsBottom)
{
    const SummaryCondition& shown = summary.grouping.conditions[condition];
    // Starting from the standard keeps its line on the axis even when all levels lie to one side
    // of it, and gives a range to a condition without cells.
    std::int64_t low = shown.standard();
    std::int64_t high = low;
    for (const ConstantCell& cell : summary.cells) {
        if (cell.condition != condition)
            continue;
        for (const PsychometricLevel& level : cell.levels) {
            // The cast drops any fraction, as the axis range is worked out in whole numbers; a
            // whole-pixel length passes unchanged.
            low = std::min<std::int64_t>(low, static_cast<std::int64_t>(level.x));
            high = std::max<std::int64_t>(high, static_cast<std::int64_t>(level.x));
        }
    }
    XAxis axis = xAxisOf(low, high);
    const int panelRight = panelLeft + kPanelWidth;
    axis.left = panelLeft + kDataInset;
    axis.right = panelRight - kDataInset;

    for (std::size_t i = 0; i < kProportionTicks.size(); ++i) {
        const int row = yOf(1 - 0.25 * static_cast<double>(i));
        layers.grid.push_back(PlotBox{panelLeft, row, panelRight, row + 1, kGrid});
        layers.frame.push_back(PlotBox{panelLeft - 1 - kTickLength, row, panelLeft - 1, row + 1, kBlack});
        const std::string& number = kProportionTicks[i];
        layers.frame.push_back(
            text(panelLeft - kTickNumberGap - textWidth(number, kTextScale), row - kTextHeight / 2, number));
    }
    layers.grid.push_back(PlotDash{panelLeft, panelRight, yOf(0.5), 1, 0, kGuide});
    // The loop relies on a positive step, and writes a number at high only when high is a whole
    // number of steps from low.
    for (std::int64_t value = axis.low; value <= axis.high; value += axis.step) {
        const int column = axis.xOf(static_cast<double>(value));
        layers.frame.push_back(
            PlotBox{column, kPlotBottom, column + 1, kPlotBottom + 1 + kTickLength, kBlack});
        const std::string number = std::to_string(value);
        layers.frame.push_back(
            text(column - textWidth(number, kTextScale) / 2, kPlotBottom + kTickLength + 6, number));
    }
    const int standard = axis.xOf(shown.standard());
    layers.grid.push_back(PlotBox{standard, kPlotTop, standard + 1, kPlotBottom, kGuide});
    // Takes the lowest label edge of the panels so far, from which the caller works out the
    // picture's height.
    labelsBottom = std::max(labelsBottom, addPanelFrame(layers, panelLeft, panelRight, shown.label, shown.standard()));

    for (const ConstantCell& cell : summary.cells) {
        if (cell.condition != condition)
            continue;
        const Rgb color = participantColor(cell.participant);
        for (const PsychometricLevel& level : cell.levels) {
            // Integer division rounded to nearest, from 3 to 8 pixels. With a largest level of 20,
            // n = 20 gives 3 + 110 / 20 = 8, n = 10 gives 3 + 60 / 20 = 6 and n = 1 gives 3 + 15 /
            // 20 = 3.
            const int radius = kSmallestDisc + (kDiscGrowth * level.n + largestLevel / 2) / largestLevel;
            layers.data.push_back(
                PlotDisc{axis.xOf(level.x), yOf(static_cast<double>(level.k) / level.n), radius, color});
        }
        const PsychometricFit& fit = cell.probit;
        // Without a fit the scale is 0 and would be a divisor below, so such a participant shows
        // discs alone.
        if (fit.outcome != FitOutcome::Fitted)
            continue;
        PlotLine curve;
        curve.thickness = kCurveThickness;
        curve.color = color;
        // Evaluates the fit at every second column and joins the points. A negative scale needs no
        // special case: it turns the argument's sign and the curve falls.
        for (int x = axis.left; x <= axis.right; x += kCurveStep)
            curve.points.emplace_back(x, yOf(normalCdf((axis.valueAt(x) - fit.mean) / fit.scale)));
        layers.data.emplace_back(std::move(curve));
        // Tests pixel columns, not lengths, so a value that nearestPixel has held at ±10⁹ counts
        // as outside and its mark is dropped.
        const auto inside = [&axis](double x) { return x >= axis.left && x <= axis.right; };
        const int pse = axis.xOf(fit.pse);
        if (inside(pse))
            layers.data.push_back(PlotBox{pse, yOf(0.5), pse + 1, kPlotBottom, color});
        // Each x stays paired with its own proportion, so the ticks sit on the curve even when it
        // falls and x25 lies right of x75.
        for (const auto& [x, p] : {std::pair{fit.x25, 0.25}, std::pair{fit.x75, 0.75}}) {
            const int column = axis.xOf(x);
            if (inside(column))
                layers.data.push_back(
                    PlotBox{column - 1, yOf(p) - kMarkReach, column + 1, yOf(p) + kMarkReach + 1, color});
        }
    }
}

/// The legend right of the panels: the standard, the curve, the PSE and
/// the quartiles' marks, then each participant's colour and ID. Returns
/// its right edge.
int layOutLegend(const ConstantSummary& summary, int left, Layers& layers)
{
    const int sampleLeft = left + kLegendGap;
    const int textLeft = sampleLeft + kLegendTextIndent;
    const int sampleMiddle = sampleLeft + kLegendSampleWidth / 2;
    int textRight = textLeft;
    // Adds one line of text, widens textRight to hold it and returns the line's top, against which
    // the caller places the sample. The width is measured before the label is moved away.
    const auto entry = [&](int line, PlotText label) {
        textRight = std::max(textRight, textLeft + textWidth(label.ascii, kTextScale));
        layers.frame.push_back(std::move(label));
        return kPlotTop + line * kLineHeight;
    };
    int top = entry(0, text(textLeft, kPlotTop, "standard"));
    layers.frame.push_back(PlotBox{sampleMiddle, top - 2, sampleMiddle + 1, top + kTextHeight + 2, kGuide});
    top = entry(1, text(textLeft, kPlotTop + kLineHeight, "fitted probit"));
    PlotLine sample;
    sample.points = {{sampleLeft, top + kTextHeight}, {sampleLeft + kLegendSampleWidth, top}};
    sample.thickness = kCurveThickness;
    layers.frame.emplace_back(std::move(sample));
    top = entry(2, text(textLeft, kPlotTop + 2 * kLineHeight, "PSE (50 %)"));
    layers.frame.push_back(PlotBox{sampleMiddle, top - 2, sampleMiddle + 1, top + kTextHeight + 2, kBlack});
    top = entry(3, text(textLeft, kPlotTop + 3 * kLineHeight, "x25, x75"));
    layers.frame.push_back(PlotBox{sampleMiddle - 1, top, sampleMiddle + 1, top + kTextHeight, kBlack});
    for (std::size_t p = 0; p < summary.grouping.participants.size(); ++p) {
        const int line = kFirstParticipantLine + static_cast<int>(p);
        top = entry(
            line,
            participantText(textLeft, kPlotTop + line * kLineHeight, p, summary.grouping.participants[p]));
        // The colour is chosen by the participant's index, as in layOutPanel, so both must keep
        // the same numbering. The disc has a fixed size that says nothing about presentations.
        layers.frame.push_back(
            PlotDisc{sampleMiddle, top + kTextHeight / 2, kSmallestDisc + 1, participantColor(p)});
    }
    return textRight;
}

} // namespace

SummaryPlot layOutPsychometric(const ConstantSummary& summary)
{
    Layers layers;
    // Taken over all conditions, so that equal discs mean equal n in every panel. Starting at 1
    // keeps the divisor in layOutPanel above 0.
    int largestLevel = 1;
    for (const ConstantCell& cell : summary.cells)
        for (const PsychometricLevel& level : cell.levels)
            largestLevel = std::max(largestLevel, level.n);
    // "0.75" has the most characters of the proportion ticks, so its width sets the room left of
    // each panel.
    const int tickRoom = textWidth("0.75", kTextScale) + kTickNumberGap + 4;
    int left = kMargin + tickRoom;
    int labelsBottom = 0;
    for (std::size_t c = 0; c < summary.grouping.conditions.size(); ++c) {
        layOutPanel(summary, c, left, largestLevel, layers, labelsBottom);
        left += kPanelWidth + kPanelGap + tickRoom;
    }
    // Takes back the gap and tick room that the loop added after the last panel, which leaves that
    // panel's right edge.
    const int panelsRight = left - kPanelGap - tickRoom;

    const std::size_t participants = summary.grouping.participants.size();
    const std::string title = "proportion \"longer\" by comparison length (px): "
        + std::to_string(summary.judgments) + (summary.judgments == 1 ? " judgment, " : " judgments, ")
        + std::to_string(participants) + (participants == 1 ? " participant" : " participants");
    layers.frame.push_back(text(kMargin, kMargin, title));
    const int legendRight = layOutLegend(summary, panelsRight, layers);

    const int legendBottom
        = kPlotTop + (kFirstParticipantLine + static_cast<int>(participants) - 1) * kLineHeight + kTextHeight;
    // The legend lies right of the panels, so only its edge and the title's compete for the width.
    // Layers is given up here, so this call must come last.
    return std::move(layers).plot(std::max(legendRight, kMargin + textWidth(title, kTextScale)) + kMargin,
                                  std::max(labelsBottom, legendBottom) + kMargin);
}

} // namespace ml::summary

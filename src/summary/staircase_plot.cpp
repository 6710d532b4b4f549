// Every coordinate is integer arithmetic on the lengths and the estimates'
// exact sums: the same picture from every build.
#include "summary/staircase_plot.h"

#include "summary/adaptive_summary.h"
#include "summary/axis_range.h"
#include "summary/panel_layout.h"

#include <algorithm>
#include <cstdint>

namespace ml::summary {

namespace {

constexpr int kDataInset = 16; // the first and last presentations keep clear of the panel's edges
constexpr int kLineThickness = 2;

/// A value's place between low and high across `pixels`, rounded half up:
/// numerator / denominator (denominator > 0). Every term stays below 2^63:
/// lengths are 32-bit and a denominator at most a track's presentations.
int offsetOf(const AxisRange& axis, std::int64_t numerator, std::int64_t denominator, int pixels)
{
    // The axis length is multiplied by the denominator, as the value is on the next line, so that
    // a mean can be placed without first being rounded to a whole length.
    const std::int64_t span = (axis.high - axis.low) * denominator;
    const std::int64_t along = (numerator - axis.low * denominator) * pixels;
    // Adding half the divisor rounds to nearest, for a value not below low. On an axis from 0 to
    // 10 across 100 pixels, the mean 15 / 4 gives span 40 and along 1500, so (3000 + 40) / 80 = 38
    // for the exact 37.5.
    return static_cast<int>((2 * along + span) / (2 * span));
}

// Maps a track's presentations to columns and its lengths to rows in one panel. layOutPanel fills
// it by position, so the order of the fields matters.
struct Panel {
    AxisRange lengths;
    AxisRange presentations;
    int left = 0; // the data area, kDataInset in from the panel's edges
    int right = 0;

    int xOf(std::int64_t presentation) const
    {
        // Presentations are numbered from 1 here, while the vectors of a track are indexed from 0;
        // callers add the 1.
        return left + offsetOf(presentations, presentation, 1, right - left);
    }
    int yOf(std::int64_t numerator, std::int64_t denominator = 1) const
    {
        // Rows grow downwards, so the offset is taken from the bottom and a longer length stands
        // higher. The denominator is 1 for a recorded length and the count for a mean; it must not
        // be 0.
        return kDataBottom - offsetOf(lengths, numerator, denominator, kDataBottom - kDataTop);
    }
};

/// The mean of a track's reversal lengths after its discarded ones, as
/// sum / count; count 0 when there is none.
std::pair<std::int64_t, std::int64_t> estimateOf(const RecordedSeries& track)
{
    std::int64_t sum = 0;
    std::int64_t count = 0;
    std::int64_t seen = 0;
    for (std::size_t i = 0; i < track.lengths.size(); ++i) {
        // Reads both vectors at the same index, so reversals must hold an entry for each length.
        if (!track.reversals[i])
            continue;
        // Counts every reversal but adds only those after the first discard ones. With discard 2
        // and reversals at 100, 80, 90 and 84, the sum is 174 and the count 2, a mean of 87; with
        // two reversals or fewer the count stays 0.
        if (++seen > track.discard) {
            sum += track.lengths[i];
            ++count;
        }
    }
    return {sum, count};
}

// Draws one condition in two passes over the cells: the first finds the range of lengths and the
// longest track, from which both axes are fixed, and the second places each track on them. All
// participants and tracks of the condition therefore share one scale. labelsBottom is only ever
// raised, so it carries the lowest label edge from panel to panel.
void layOutPanel(const AdaptiveSummary& summary, std::size_t condition, int panelLeft, Layers& layers,
                 int& labelsBottom)
{
    const SummaryCondition& shown = summary.grouping.conditions[condition];
    // The standard opens the range, so its line lies on the axis even if no track comes near it.
    std::int64_t low = shown.standard();
    std::int64_t high = low;
    // Starting at 1 keeps the range of presentations from running backwards, from 1 to 0, when the
    // condition has no track or only empty ones.
    std::int64_t longest = 1;
    for (const StaircaseCell& cell : summary.staircase) {
        if (cell.condition != condition)
            continue;
        for (const RecordedSeries& track : cell.tracks) {
            for (const std::int32_t length : track.lengths) {
                low = std::min<std::int64_t>(low, length);
                high = std::max<std::int64_t>(high, length);
            }
            longest = std::max(longest, static_cast<std::int64_t>(track.lengths.size()));
        }
    }
    const int panelRight = panelLeft + kPanelWidth;
    const Panel panel{axisRange(low, high, kMostTicks), axisRange(1, longest, kMostTicks),
                      panelLeft + kDataInset, panelRight - kDataInset};

    // Lengths run up the left side, each with a grid line, a tick and a number; the step must be
    // positive for the loop to end.
    for (std::int64_t value = panel.lengths.low; value <= panel.lengths.high; value += panel.lengths.step) {
        const int row = panel.yOf(value);
        layers.grid.push_back(PlotBox{panelLeft, row, panelRight, row + 1, kGrid});
        layers.frame.push_back(PlotBox{panelLeft - 1 - kTickLength, row, panelLeft - 1, row + 1, kBlack});
        const std::string number = std::to_string(value);
        layers.frame.push_back(
            text(panelLeft - kTickNumberGap - textWidth(number, kTextScale), row - kTextHeight / 2, number));
    }
    for (std::int64_t value = panel.presentations.low; value <= panel.presentations.high;
         value += panel.presentations.step) {
        const int column = panel.xOf(value);
        layers.frame.push_back(
            PlotBox{column, kPlotBottom, column + 1, kPlotBottom + 1 + kTickLength, kBlack});
        const std::string number = std::to_string(value);
        layers.frame.push_back(
            text(column - textWidth(number, kTextScale) / 2, kPlotBottom + kTickLength + 6, number));
    }
    const int standard = panel.yOf(shown.standard());
    layers.grid.push_back(PlotBox{panelLeft, standard, panelRight, standard + 1, kGuide});
    labelsBottom = std::max(labelsBottom, addPanelFrame(layers, panelLeft, panelRight, shown.label, shown.standard()));

    for (const StaircaseCell& cell : summary.staircase) {
        if (cell.condition != condition)
            continue;
        const Rgb color = participantColor(cell.participant);
        for (const RecordedSeries& track : cell.tracks) {
            const auto [sum, count] = estimateOf(track);
            // A track with no reversal left after the discarded ones has no mean, and a count of 0
            // would be a zero divisor in offsetOf.
            if (count > 0) {
                // Passes the sum and the count undivided, so the dashed line is rounded once, to
                // its pixel row.
                const int row = panel.yOf(sum, count);
                layers.data.push_back(PlotDash{panelLeft, panelRight, row, 1, 0, color});
            }
            PlotLine line;
            line.thickness = kLineThickness;
            line.color = color;
            for (std::size_t i = 0; i < track.lengths.size(); ++i)
                line.points.emplace_back(panel.xOf(static_cast<std::int64_t>(i) + 1),
                                         panel.yOf(track.lengths[i]));
            // The line is moved away here, so the reversals are read from the track again below.
            // Adding them after it puts them later in the data layer than the line they belong to.
            layers.data.emplace_back(std::move(line));
            // A marker uses the same column and row as the line's point, so the two coincide
            // exactly. Its last argument separates descending tracks from the others, as both
            // share the participant's colour.
            for (std::size_t i = 0; i < track.lengths.size(); ++i)
                if (track.reversals[i])
                    layers.data.push_back(PlotMarker{panel.xOf(static_cast<std::int64_t>(i) + 1),
                                                     panel.yOf(track.lengths[i]), MarkerShape::Disc, color,
                                                     track.direction == Series::Descending});
        }
    }
}

/// The legend right of the panels: the standard, a track, a reversal, an
/// estimate, then each participant's colour and ID. Returns its right edge.
int layOutLegend(const AdaptiveSummary& summary, int left, Layers& layers)
{
    const int sampleLeft = left + kLegendGap;
    const int textLeft = sampleLeft + kLegendTextIndent;
    const int sampleRight = sampleLeft + kLegendSampleWidth;
    const int sampleMiddle = sampleLeft + kLegendSampleWidth / 2;
    int textRight = textLeft;
    // Reads the label's width before moving it into the frame layer, and returns the top of the
    // line so that the sample can be set beside the text.
    const auto entry = [&](int line, PlotText label) {
        textRight = std::max(textRight, textLeft + textWidth(label.ascii, kTextScale));
        layers.frame.push_back(std::move(label));
        return kPlotTop + line * kLineHeight;
    };
    int top = entry(0, text(textLeft, kPlotTop, "standard"));
    layers.frame.push_back(
        PlotBox{sampleLeft, top + kTextHeight / 2, sampleRight, top + kTextHeight / 2 + 1, kGuide});
    top = entry(1, text(textLeft, kPlotTop + kLineHeight, "track (length)"));
    PlotLine sample;
    sample.points = {{sampleLeft, top + kTextHeight}, {sampleMiddle, top}, {sampleRight, top + kTextHeight}};
    sample.thickness = kLineThickness;
    layers.frame.emplace_back(std::move(sample));
    top = entry(2, text(textLeft, kPlotTop + 2 * kLineHeight, "reversal (hollow: from above)"));
    layers.frame.push_back(PlotMarker{sampleMiddle, top + kTextHeight / 2, MarkerShape::Disc, kBlack, false});
    top = entry(3, text(textLeft, kPlotTop + 3 * kLineHeight, "estimate"));
    layers.frame.push_back(PlotDash{sampleLeft, sampleRight, top + kTextHeight / 2, 1, 0, kBlack});
    for (std::size_t p = 0; p < summary.grouping.participants.size(); ++p) {
        // Participants follow the fixed entries, one line each in index order, and take their
        // colour from the same index as their tracks do.
        const int line = kFirstParticipantLine + static_cast<int>(p);
        top = entry(
            line,
            participantText(textLeft, kPlotTop + line * kLineHeight, p, summary.grouping.participants[p]));
        layers.frame.push_back(PlotBox{sampleLeft, top + kTextHeight / 2 - 1, sampleRight,
                                       top + kTextHeight / 2 + 1, participantColor(p)});
    }
    return textRight;
}

} // namespace

// Lays the panels from left to right, then the title and the legend, and sizes the picture last,
// when the right and bottom edges of all of them are known.
SummaryPlot layOutStaircase(const AdaptiveSummary& summary)
{
    Layers layers;
    std::size_t widestNumber = 0;
    for (const StaircaseCell& cell : summary.staircase)
        for (const RecordedSeries& track : cell.tracks)
            for (const std::int32_t length : track.lengths)
                widestNumber = std::max(widestNumber, std::to_string(length).size() + 1);
    // All panels share this room, measured on a row of zeros of that many characters, so they
    // stand at equal distances.
    const int tickRoom = textWidth(std::string(widestNumber, '0'), kTextScale) + kTickNumberGap + 4;
    int left = kMargin + tickRoom;
    int labelsBottom = 0;
    for (std::size_t c = 0; c < summary.grouping.conditions.size(); ++c) {
        layOutPanel(summary, c, left, layers, labelsBottom);
        left += kPanelWidth + kPanelGap + tickRoom;
    }
    // The loop has already moved on to where a further panel would start; this goes back to the
    // right edge of the last one.
    const int panelsRight = left - kPanelGap - tickRoom;

    const std::size_t participants = summary.grouping.participants.size();
    const std::string title
        = "staircase: length (px) by presentation: " + std::to_string(summary.presentations)
        + (summary.presentations == 1 ? " presentation, " : " presentations, ") + std::to_string(participants)
        + (participants == 1 ? " participant" : " participants");
    layers.frame.push_back(text(kMargin, kMargin, title));
    const int legendRight = layOutLegend(summary, panelsRight, layers);
    // The last participant's line has the index kFirstParticipantLine + participants − 1, and its
    // text reaches kTextHeight below that line's top.
    const int legendBottom
        = kPlotTop + (kFirstParticipantLine + static_cast<int>(participants) - 1) * kLineHeight + kTextHeight;
    // Whichever reaches further sets each side: the legend or the title for the width, the panels'
    // labels or the legend for the height.
    return std::move(layers).plot(std::max(legendRight, kMargin + textWidth(title, kTextScale)) + kMargin,
                                  std::max(labelsBottom, legendBottom) + kMargin);
}

} // namespace ml::summary

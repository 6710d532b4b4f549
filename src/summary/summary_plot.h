#pragma once

#include "platform/canvas/color.h"

#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ml::summary {

struct Summary;

/// A filled box, right and bottom edges excluded.
struct PlotBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    Rgb color = 0;
};

/// A horizontal dashed line, rows top … top + thickness − 1: dashes of
/// kDashOn pixels, gaps of kDashOff, the pattern starting `phase` pixels in
/// (so that neighbouring pieces line up into one line).
struct PlotDash {
    int left = 0;
    int right = 0; // excluded
    int top = 0;
    int thickness = 0;
    int phase = 0;
    Rgb color = 0;
};
inline constexpr int kDashOn = 8;
inline constexpr int kDashOff = 4;

/// A participant's mark, centred on pixel (x, y), within 9 × 9 pixels;
/// a hollow one has a white middle.
enum class MarkerShape { Square, Disc, Diamond, Triangle };
struct PlotMarker {
    int x = 0;
    int y = 0;
    MarkerShape shape = MarkerShape::Square;
    Rgb color = 0;
    bool hollow = false;
};

/// A line of text, top-left at (left, top), in the bitmap font at
/// kTextScale. `ascii` is what the bitmap shows, `text` what a vector file
/// shows (they differ only for a participant ID that is not ASCII).
struct PlotText {
    int left = 0;
    int top = 0;
    std::string ascii;
    std::string text;
};
inline constexpr int kTextScale = 2;

/// A line through whole pixels' centres, `thickness` pixels wide (a pen of
/// that width, round at its ends): the psychometric plot's fitted curve.
struct PlotLine {
    std::vector<std::pair<int, int>> points;
    int thickness = 1;
    Rgb color = 0;
};

/// A filled disc of the pixels within `radius` of pixel (x, y): a level's
/// proportion, sized by its number of presentations.
struct PlotDisc {
    int x = 0;
    int y = 0;
    int radius = 1;
    Rgb color = 0;
};

using PlotItem = std::variant<PlotBox, PlotDash, PlotMarker, PlotText, PlotLine, PlotDisc>;

/// The summary picture as items to draw in order, later over earlier, on a
/// white width × height image. All in whole pixels, so that the PNG and the
/// SVG show one picture.
struct SummaryPlot {
    int width = 0;
    int height = 0;
    std::vector<PlotItem> items;
};

/// The picture: one column per condition (their labels below the axis, with
/// the number of trials), each trial's final length as a participant's mark
/// (its colour and shape; the participants side by side within the column;
/// filled for an ascending series, hollow for a descending one),
/// the condition's mean final length as a black bar, its standard as a dashed
/// line; a vertical axis of final lengths in pixels with round tick numbers,
/// and a legend. summary must hold at least one trial, and at most
/// kMostPlotted participants and conditions, which keeps every coordinate
/// far inside an int.
SummaryPlot layOutSummary(const Summary& summary);

/// The colour of participant `index` (numbered from 0) in every picture:
/// six told apart with any colour vision, then again.
Rgb participantColor(std::size_t index) noexcept;

/// "#2 P02" for the legends: the number always, the ID as the PNG's font
/// and the SVG can show it.
PlotText participantText(int left, int top, std::size_t index, const std::string& id);
inline constexpr std::size_t kMostPlotted = 1000;

} // namespace ml::summary

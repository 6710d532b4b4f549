/*
 * Writes a laid-out plot as SVG text by string building. summarySvg opens the document with a
 * white background, then visits the plot's items in order, and the Writer overload for the item's
 * type appends its element to the shared output string. Later elements paint over earlier ones, so
 * the item order is the stacking order. Shapes centred on a pixel use half coordinates, because
 * SVG's whole coordinates fall on pixel edges.
 */
#include "summary/summary_svg.h"

#include "platform/text/shown_text.h"
#include "summary/bitmap_font.h"
#include "summary/summary_plot.h"

#include <cstdio>
#include <initializer_list>
#include <utility>

namespace ml::summary {

namespace {

// The mask keeps the value to six hex digits, so '#', the digits and the terminating null fill the
// eight bytes exactly.
std::string colorText(Rgb color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(color & 0xFFFFFF));
    return text;
}

/// A pixel edge plus a half: "12.5". Exact, as every coordinate is whole.
std::string half(int value)
{
    // A negative value plus a half lies nearer zero, so the whole part is taken from value + 1: -3
    // gives "-2.5" and -1 gives "-0.5".
    return value >= 0 ? std::to_string(value) + ".5" : '-' + std::to_string(-(value + 1)) + ".5";
}

/// text as an SVG element's content: only characters XML allows (a
/// participant code may hold any), with the markup characters escaped.
std::string escaped(const std::string& text)
{
    std::string out;
    // Going byte by byte is enough for UTF-8: the bytes of a multi-byte character are never equal
    // to an ASCII markup character, so they pass through unchanged.
    for (const char c : xmlAllowedText(text)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The visitor for one plot item. It holds a reference to the caller's string, which must outlive
// it; that is also why the const operators can append.
struct Writer {
    std::string& out;

    void operator()(const PlotBox& box) const
    {
        // right and bottom are exclusive edges: a box from left 10 to right 15 is 5 wide and
        // covers pixels 10 to 14.
        out += "<rect x=\"" + std::to_string(box.left) + "\" y=\"" + std::to_string(box.top) + "\" width=\""
            + std::to_string(box.right - box.left) + "\" height=\"" + std::to_string(box.bottom - box.top)
            + "\" fill=\"" + colorText(box.color) + "\"/>\n";
    }

    void operator()(const PlotDash& dash) const
    {
        // The stroke is centred on its line: thickness 2 from row top covers
        // top and top + 1, whose common edge is top + 1.
        const std::string y = dash.thickness % 2 == 0 ? std::to_string(dash.top + dash.thickness / 2)
                                                      : half(dash.top + dash.thickness / 2);
        // With an odd thickness the stroke's centre is the middle of a pixel row: thickness 3 from
        // top 10 gives y 11.5, covering rows 10 to 12.
        out += "<line class=\"standard\" x1=\"" + std::to_string(dash.left) + "\" y1=\"" + y + "\" x2=\""
            + std::to_string(dash.right) + "\" y2=\"" + y + "\" stroke=\"" + colorText(dash.color)
            + "\" stroke-width=\"" + std::to_string(dash.thickness) + "\" stroke-dasharray=\""
            + std::to_string(kDashOn) + ' ' + std::to_string(kDashOff) + "\" stroke-dashoffset=\""
            + std::to_string(dash.phase) + "\"/>\n";
    }

    void operator()(const PlotMarker& marker) const
    {
        // A hollow marker is the full shape with a smaller white one painted over it, so the inner
        // shape has to come second. Its middle is opaque white and hides what was drawn beneath.
        shape(marker, false, marker.color);
        if (marker.hollow)
            shape(marker, true, 0xFFFFFF);
    }

    /// The shapes of the PNG's pixel masks: their outlines around the centre
    /// pixel's middle, corners given in half pixels from its top-left corner.
    void shape(const PlotMarker& marker, bool inner, Rgb color) const
    {
        // Adds in half pixels to stay in integers: pixel 10 with 1 half is 21, written "10.5", and
        // with 2 halves is 22, written "11". An odd total less one is even, so the division is
        // exact for negative totals too.
        const auto at = [](int pixel, int halves) {
            const int total = 2 * pixel + halves;
            return total % 2 == 0 ? std::to_string(total / 2) : half((total - 1) / 2);
        };
        // Leaves the element open after its points, as the other shapes do; the shared line after
        // the switch adds the fill and closes it.
        const auto points = [&](std::initializer_list<std::pair<int, int>> corners) {
            std::string list;
            for (const auto& [dx, dy] : corners) {
                if (!list.empty())
                    list += ' ';
                list += at(marker.x, dx);
                list += ',';
                list += at(marker.y, dy);
            }
            return "<polygon class=\"mark\" points=\"" + list + '"';
        };
        const int r = inner ? 1 : 4;
        switch (marker.shape) {
        case MarkerShape::Square: {
            // An odd side puts the marker's pixel in the middle: 7 runs from x - 3 to x + 4, and 3
            // from x - 1 to x + 2.
            const int side = inner ? 3 : 7;
            out += "<rect class=\"mark\" x=\"" + std::to_string(marker.x - side / 2) + "\" y=\""
                + std::to_string(marker.y - side / 2) + "\" width=\"" + std::to_string(side) + "\" height=\""
                + std::to_string(side) + '"';
            break;
        }
        case MarkerShape::Disc:
            out += "<circle class=\"mark\" cx=\"" + half(marker.x) + "\" cy=\"" + half(marker.y) + "\" r=\""
                + (inner ? "2.25" : "4.25") + '"';
            break;
        case MarkerShape::Diamond:
            // The centre is (1, 1) in half pixels. With r = 4 the corners lie 9 halves away, a
            // reach of 4.5 pixels; with r = 1 they lie 3 halves away, or 1.5 pixels.
            out += points({{1, -2 * r}, {2 * r + 2, 1}, {1, 2 * r + 2}, {-2 * r, 1}});
            break;
        case MarkerShape::Triangle:
            // The outer triangle is 18 halves wide and high, which is 9 pixels each way; the inner
            // one is 3 pixels wide and 4 high.
            out += inner ? points({{1, -2}, {4, 6}, {-2, 6}}) : points({{1, -8}, {10, 10}, {-8, 10}});
            break;
        }
        out += " fill=\"" + colorText(color) + "\"/>\n";
    }

    void operator()(const PlotLine& line) const
    {
        std::string points;
        for (const auto& [x, y] : line.points)
            points += (points.empty() ? "" : " ") + half(x) + ',' + half(y);
        out += "<polyline class=\"curve\" points=\"" + points + "\" fill=\"none\" stroke=\""
            + colorText(line.color) + "\" stroke-width=\"" + std::to_string(line.thickness)
            + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>\n";
    }

    void operator()(const PlotDisc& disc) const
    {
        // The added half makes the disc reach the outer edges of its pixels: radius 4 becomes 4.5,
        // a width of 9 pixels around the centre pixel.
        out += "<circle class=\"level\" cx=\"" + half(disc.x) + "\" cy=\"" + half(disc.y) + "\" r=\""
            + half(disc.radius) + "\" fill=\"" + colorText(disc.color) + "\"/>\n";
    }

    void operator()(const PlotText& text) const
    {
        // The baseline is the bitmap glyphs' bottom edge.
        out += "<text x=\"" + std::to_string(text.left) + "\" y=\""
            + std::to_string(text.top + kGlyphHeight * kTextScale) + "\">" + escaped(text.text) + "</text>\n";
    }
};

} // namespace

std::string summarySvg(const SummaryPlot& plot)
{
    const std::string width = std::to_string(plot.width);
    const std::string height = std::to_string(plot.height);
    // The font size is 5/3 of a glyph's advance, which suits a monospace font whose characters are
    // 0.6 em wide: an advance of 12 gives size 20, and 0.6 of 20 is 12 again. The multiplication
    // comes before the integer division, so that less is lost. The text elements inherit the font
    // from this root element.
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
        + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height
        + "\" font-family=\"monospace\" font-size=\"" + std::to_string(kGlyphAdvance * kTextScale * 5 / 3)
        + "\" shape-rendering=\"crispEdges\">\n"
          "<rect width=\""
        + width + "\" height=\"" + height + "\" fill=\"#ffffff\"/>\n";
    const Writer writer{out};
    for (const PlotItem& item : plot.items)
        std::visit(writer, item);
    out += "</svg>\n";
    return out;
}

} // namespace ml::summary

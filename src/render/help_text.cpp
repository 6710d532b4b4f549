#include "render/help_text.h"

#include "render/render_options.h"
#include "render/window_defaults.h"

#include <vector>

namespace ml::render {

namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        result.push_back(text.substr(start, end - start));
    result.push_back(text.substr(start));
    return result;
}

std::string padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text + ' ';
}

std::string optionLine(const RenderOption& option)
{
    if (option.target == OptionTarget::FigureType) {
        // The radio group's text is its caption, then one line per item.
        const std::vector<std::string> group = lines(windowText(option.control));
        std::string line = "  " + padded("--type TYPE", 22) + group.at(0) + ": stacked (" + group.at(1)
            + ") or brentano (" + group.at(2) + "); default ";
        line += windowFigureType() == 0 ? "stacked" : "brentano";
        return line + '\n';
    }
    return "  " + padded("--" + std::string(option.name) + " N", 22) + windowText(option.label) + ": "
        + std::string(option.help) + "; default " + windowText(option.control) + '\n';
}

} // namespace

std::string helpText()
{
    std::string text = "Usage: muller-lyer-render [OPTIONS] -o FILE\n"
                       "       muller-lyer-render --batch FILE.csv\n"
                       "\n"
                       "Draws the 600 x 400 stimulus exactly as the window saves it when, right after\n"
                       "it starts, the settings are typed in and the draw button is pressed.\n"
                       "FILE ending in .png (any case) is written as PNG (8-bit RGB), any other name\n"
                       "as the window's 24-bit BMP. A file is replaced only once the new one is\n"
                       "complete.\n"
                       "\n"
                       "Settings (named after the window's fields; N is an integer as the window\n"
                       "takes it: decimal, or hexadecimal after $; an option not given keeps the\n"
                       "window's default):\n";
    for (const RenderOption& option : renderOptions())
        text += optionLine(option);
    text += "\n"
            "  "
        + padded("-o, --output FILE", 22) + windowText("Label28")
        + ": the image file to write\n"
          "  "
        + padded("--batch FILE.csv", 22)
        + "one image per row: a header row names the columns (the\n"
          "  "
        + padded("", 22)
        + "options without the dashes, plus output); an empty cell keeps\n"
          "  "
        + padded("", 22)
        + "the default; faults name the line:column and skip the row\n"
          "  "
        + padded("-h, --help", 22)
        + "show this help\n"
          "  "
        + padded("--version", 22)
        + "show the version\n"
          "\n"
          "Exit status: 0 when every image was written, 1 when a file could not be\n"
          "written, 2 for bad usage or values (in a batch: any bad row).\n";
    return text;
}

} // namespace ml::render

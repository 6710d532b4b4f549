#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ml {
struct SettingRow;
}

namespace ml::render {

using RenderOption = SettingRow; // render/render_options.h
enum class ImageFormat;

/// What the command line asks for.
struct CommandLine {
    enum class Action { Render, Batch, Summary, Help, Version };
    Action action = Action::Render;
    std::string output;                   // -o, for Render: a file, or "-" for standard output
    ImageFormat format{};                 // --format, for Render: by the output's name unless given
    std::string batchFile;                // --batch, for Batch
    std::vector<std::string> recordFiles; // --summary and the names after it, for Summary
    bool keepUnadjusted = false;          // --keep-unadjusted, for Summary
    std::string levelsFile;               // --levels, for Summary: the constant method's levels as CSV
    std::string psychometricFile;         // --psychometric, for Summary: the constant method's picture
    std::string seriesFile;               // --series, for Summary: the adaptive methods' series as CSV
    std::string staircaseFile;            // --staircase, for Summary: the staircase's picture
    /// Setting options in the order given, each with its text as typed.
    std::vector<std::pair<const RenderOption*, std::string>> settings;
};

/// Reads the arguments after the program's name. Every option but the flag
/// --keep-unadjusted takes the next argument as its value, even one that
/// starts with "-" (--gap -20); the form --gap=-20 works too. --help and --version anywhere win over
/// everything else. Throws InvalidValue, in English, for an unknown option, a missing value, a stray
/// argument, no -o without --batch, --batch with -o, --format or settings, an
/// empty file name, a file name with a control character, or a --format
/// other than bmp or png (or svg, for --summary). --summary takes its first
/// file as its value and every argument that is not an option as one more;
/// it needs -o with a file (standard output carries its table) and takes no
/// settings or --batch; --keep-unadjusted, --levels, --psychometric,
/// --series and --staircase are for --summary alone.
CommandLine parseCommandLine(std::span<const std::string_view> args);

} // namespace ml::render

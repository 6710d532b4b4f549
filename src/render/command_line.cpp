/*
 * Turns the arguments into a CommandLine in three stages: a first pass looks for help or version,
 * a second sorts options, values and loose names, and the checks at the end test which of them go
 * together. Checks that depend on --summary or --batch wait until the loop is over, since the
 * arguments may come in any order. A fault is thrown as InvalidValue, so the caller gets a whole
 * result or none.
 */
#include "render/command_line.h"

#include "platform/text/shown_text.h"
#include "render/image_file.h"
#include "render/invalid_value.h"
#include "render/render_options.h"

#include <algorithm>
#include <optional>

namespace ml::render {

namespace {

bool isAny(std::string_view arg, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), arg) != names.end();
}

/// A file name as the system will take it: a NUL would cut it short, and no
/// other control character is ever meant.
std::string fileName(std::string_view option, std::string_view value)
{
    // Reached by the form --output= with nothing after it, or by an empty argument.
    if (value.empty())
        throw InvalidValue("option '" + std::string(option) + "' needs a file name");
    if (hasControlCharacter(value))
        throw InvalidValue("option '" + std::string(option) + "': '" + std::string(value)
                           + "' holds a control character");
    return std::string(value);
}

ImageFormat formatNamed(std::string_view value)
{
    if (value == "bmp")
        return ImageFormat::Bmp;
    if (value == "png")
        return ImageFormat::Png;
    if (value == "svg")
        return ImageFormat::Svg;
    throw InvalidValue("--format: '" + std::string(value) + "' is neither bmp nor png");
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args)
{
    // Asking for help must work whatever else the line holds.
    CommandLine command;
    // Looks at values too, so "-o --help" asks for help. If both help and version are given, the
    // first one wins.
    for (const std::string_view arg : args) {
        if (isAny(arg, {"-h", "--help"})) {
            command.action = CommandLine::Action::Help;
            return command;
        }
        if (arg == "--version") {
            command.action = CommandLine::Action::Version;
            return command;
        }
    }

    bool batch = false;
    bool summary = false;
    bool output = false;
    bool format = false;
    // --summary's files and the names that are not options (more record
    // files, if --summary is given), in the order given.
    std::vector<std::string_view> records;
    std::optional<std::string_view> loose;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        // A lone "-" counts as a name here, not as an option.
        if (!name.starts_with("-") || name == "-") {
            records.push_back(name);
            // Keeps the first loose name, which is the one the error message quotes.
            loose = loose.value_or(name);
            continue;
        }

        std::string_view value;
        bool hasValue = false;
        // Splits at the first "=", so --output=a=b.png gives the value "a=b.png". A single-dash
        // form such as -o=x stays whole and is refused as unknown.
        if (const std::size_t equals = name.find('=');
            name.starts_with("--") && equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        // Handled before the value is fetched, as this flag would otherwise swallow the next
        // argument.
        if (name == "--keep-unadjusted") {
            if (hasValue)
                throw InvalidValue("option '--keep-unadjusted' takes no value");
            command.keepUnadjusted = true;
            continue;
        }
        // findOption wants the name without its dashes. A single-dash spelling of a setting is not
        // looked up and ends as an unknown option.
        const RenderOption* setting = name.starts_with("--") ? findOption(name.substr(2)) : nullptr;
        if (setting == nullptr
            && !isAny(name,
                      {"-o", "--output", "--batch", "--summary", "--format", "--levels", "--psychometric",
                       "--series", "--staircase"}))
            throw InvalidValue("unknown option '" + std::string(name) + "'");
        if (!hasValue) {
            if (i + 1 == args.size())
                throw InvalidValue("option '" + std::string(name) + "' needs a value");
            // Moves the loop past the value, so the "-20" of "--gap -20" is not read as an option.
            value = args[++i];
        }

        if (setting != nullptr) {
            // A setting given twice is kept twice, in order, while a repeated file option keeps
            // the last value.
            command.settings.emplace_back(setting, value);
        } else if (name == "--batch") {
            batch = true;
            command.batchFile = fileName(name, value);
        } else if (name == "--summary") {
            summary = true;
            // Joins the loose names, so "a.csv --summary b.csv" reads a.csv and then b.csv.
            records.push_back(value);
        } else if (name == "--levels") {
            command.levelsFile = fileName(name, value);
        } else if (name == "--psychometric") {
            command.psychometricFile = fileName(name, value);
        } else if (name == "--series") {
            command.seriesFile = fileName(name, value);
        } else if (name == "--staircase") {
            command.staircaseFile = fileName(name, value);
        } else if (name == "--format") {
            format = true;
            command.format = formatNamed(value);
        } else {
            output = true;
            command.output = fileName(name, value);
        }
    }

    // Decided after the loop because --summary may follow the name. It also comes before the names
    // are checked as files, so a stray argument is reported as such.
    if (!summary && loose)
        throw InvalidValue("unexpected argument '" + std::string(*loose) + "'");
    for (const std::string_view name : records)
        command.recordFiles.push_back(fileName("--summary", name));

    if (command.keepUnadjusted && !summary)
        throw InvalidValue("--keep-unadjusted is for --summary");
    for (const auto& [given, option] :
         {std::pair{&command.levelsFile, "--levels"}, std::pair{&command.psychometricFile, "--psychometric"},
          std::pair{&command.seriesFile, "--series"}, std::pair{&command.staircaseFile, "--staircase"}}) {
        // An empty string means the option was not given, since fileName refuses empty values.
        if (!given->empty() && !summary)
            throw InvalidValue(std::string(option) + " is for --summary");
        if (*given == kStandardOutput)
            throw InvalidValue("--summary prints its tables on standard output: give " + std::string(option)
                               + " a file");
    }
    if (summary) {
        // --format is not refused here: this is the mode in which svg is allowed.
        if (batch || !command.settings.empty())
            throw InvalidValue("--summary draws from the record files alone: no settings or --batch");
        if (!output)
            throw InvalidValue("no output file: give -o FILE");
        if (command.output == kStandardOutput)
            throw InvalidValue("--summary prints its table on standard output: give -o a file");
        command.action = CommandLine::Action::Summary;
    } else if (command.format == ImageFormat::Svg) {
        // Tested before the batch branch, so --batch with --format svg gets this message.
        throw InvalidValue("--format svg is for --summary; a stimulus is bmp or png");
    } else if (batch) {
        // The flags record that an option was given at all, which the stored format alone might
        // not tell from its default.
        if (output || format || !command.settings.empty())
            throw InvalidValue("--batch takes its settings and file names from the CSV file alone");
        command.action = CommandLine::Action::Batch;
    } else if (!output) {
        throw InvalidValue("no output file: give -o FILE");
    }
    // With no other mode chosen, the action is still its default, Render, and an output is known
    // to be set.
    return command;
}

} // namespace ml::render

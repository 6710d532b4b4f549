#include "render/command_line.h"

#include "render/image_file.h"
#include "render/invalid_value.h"
#include "render/render_options.h"
#include "render/shown_text.h"

#include <algorithm>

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
    throw InvalidValue("--format: '" + std::string(value) + "' is neither bmp nor png");
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args)
{
    // Asking for help must work whatever else the line holds.
    CommandLine command;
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
    bool output = false;
    bool format = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        if (!name.starts_with("-") || name == "-")
            throw InvalidValue("unexpected argument '" + std::string(name) + "'");

        std::string_view value;
        bool hasValue = false;
        if (const std::size_t equals = name.find('=');
            name.starts_with("--") && equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        const RenderOption* setting = name.starts_with("--") ? findOption(name.substr(2)) : nullptr;
        if (setting == nullptr && !isAny(name, {"-o", "--output", "--batch", "--format"}))
            throw InvalidValue("unknown option '" + std::string(name) + "'");
        if (!hasValue) {
            if (i + 1 == args.size())
                throw InvalidValue("option '" + std::string(name) + "' needs a value");
            value = args[++i];
        }

        if (setting != nullptr) {
            command.settings.emplace_back(setting, value);
        } else if (name == "--batch") {
            batch = true;
            command.batchFile = fileName(name, value);
        } else if (name == "--format") {
            format = true;
            command.format = formatNamed(value);
        } else {
            output = true;
            command.output = fileName(name, value);
        }
    }

    if (batch) {
        if (output || format || !command.settings.empty())
            throw InvalidValue("--batch takes its settings and file names from the CSV file alone");
        command.action = CommandLine::Action::Batch;
    } else if (!output) {
        throw InvalidValue("no output file: give -o FILE");
    }
    return command;
}

} // namespace ml::render

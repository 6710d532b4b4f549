#include "render/command_line.h"

#include "render/invalid_value.h"
#include "render/render_options.h"

#include <algorithm>

namespace ml::render {

namespace {

bool isAny(std::string_view arg, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), arg) != names.end();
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
        if (setting == nullptr && !isAny(name, {"-o", "--output", "--batch"}))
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
            command.batchFile = value;
        } else {
            output = true;
            command.output = value;
        }
    }

    if (batch) {
        if (output || !command.settings.empty())
            throw InvalidValue("--batch takes its settings and file names from the CSV file alone");
        command.action = CommandLine::Action::Batch;
    } else if (!output) {
        throw InvalidValue("no output file: give -o FILE");
    }
    return command;
}

} // namespace ml::render

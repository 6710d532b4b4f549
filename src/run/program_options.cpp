#include "run/program_options.h"

#include "experiment/experiment_plan.h"
#include "platform/text/shown_text.h"

#include <string_view>
#include <utility>

namespace ml {
namespace {

bool isOption(std::string_view arg)
{
    return arg.starts_with("--");
}

// shownText changes exactly the control characters and the bytes that are not
// UTF-8; the rows are UTF-8 CSV, and a participant code is never meant to act
// on a terminal or a spreadsheet.
bool isPlainText(const std::string& text)
{
    return !hasControlCharacter(text) && shownText(text, text.size()) == text;
}

/// before, then text as a message shows it, then after: built by appending,
/// which GCC 12 at -O3 does not misreport as an overlapping copy, as it does
/// a string inserted behind a literal.
std::string withShown(std::string_view before, std::string_view text, std::string_view after)
{
    std::string message(before);
    message += shownText(text);
    message += after;
    return message;
}

} // namespace

ProgramOptions parseProgramOptions(const std::vector<std::string>& args)
{
    ProgramOptions options;
    // The first fault is the one told; the scan goes on to find --version.
    const auto fault = [&options](std::string message) {
        if (options.error.empty())
            options.error = std::move(message);
    };
    bool participantGiven = false;
    bool seedGiven = false;
    bool orderGiven = false;
    // The first argument after --record that is no option, when --record
    // took none.
    std::optional<std::string> loose;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string> value;
        if (const std::size_t equals = name.find('='); isOption(name) && equals != std::string_view::npos) {
            value = std::string(name.substr(equals + 1));
            name = name.substr(0, equals);
        }
        const bool nextIsValue = i + 1 < args.size() && !isOption(args[i + 1]);
        if (name == "--version" && !value) {
            options.version = true;
        } else if (name == "--full-screen" && !value && !options.fullScreen) {
            options.fullScreen = true;
        } else if (name == "--record" && !options.record) {
            options.record = true;
            if (!value && nextIsValue)
                value = args[++i];
            options.file = std::move(value);
        } else if (name == "--participant" && !participantGiven) {
            participantGiven = true;
            // An option in the ID's place was meant as an option: taking it
            // as the ID would quietly drop what it asks for.
            if (!value && i + 1 < args.size())
                value = args[++i];
            if (!value || isOption(*value)) {
                fault("--participant needs an ID");
                continue;
            }
            options.participant = std::move(*value);
        } else if ((name == "--experiment" && !options.experiment) || (name == "--seed" && !seedGiven)
                   || (name == "--order" && !orderGiven)) {
            if (!value && nextIsValue)
                value = args[++i];
            if (!value || value->empty()) {
                fault(std::string(name) + " needs "
                      + (name == "--experiment" ? "a conditions file" : "a value"));
                continue;
            }
            if (name == "--experiment") {
                options.experiment = std::move(value);
            } else if (name == "--seed") {
                seedGiven = true;
                options.seed = seedNamed(*value);
                if (!options.seed)
                    fault(withShown("--seed: '", *value, "' is not a whole number 0 … 4294967295"));
            } else {
                orderGiven = true;
                const std::optional<ScheduleOrder> order = orderNamed(*value);
                options.fileOrder = order == ScheduleOrder::File;
                if (!order)
                    fault(withShown("--order: '", *value, "' is neither random nor file"));
            }
        } else if (name == "--full-screen" && value) {
            fault("--full-screen takes no value");
        } else if (name == "--record" || name == "--participant" || name == "--experiment" || name == "--seed"
                   || name == "--order" || name == "--full-screen") {
            fault(std::string(name) + " given twice");
        } else if (isOption(name)) {
            // A misspelt option would otherwise run a session unrecorded.
            fault(withShown("unknown option '", name, "'"));
        } else if (options.record && !options.file && !loose) {
            loose = std::string(name);
        }
        // Anything else is left alone, as the program always has: Qt's own
        // options never reach Qt, and a desktop launcher's extras (files) do
        // no harm.
    }
    if ((seedGiven || orderGiven) && !options.experiment)
        fault(seedGiven ? "--seed needs --experiment" : "--order needs --experiment");
    // The participant screen has no field to start a trial from: only a
    // schedule can run there.
    if (options.fullScreen && !options.experiment)
        fault("--full-screen needs --experiment");
    if (participantGiven && !options.record && !options.experiment)
        fault("--participant needs --record or --experiment");
    if (options.file && options.file->empty())
        fault("--record needs a file name, or none for the documents folder");
    // A file name apart from --record is one meant for it
    // (`--record --participant P2 p2.csv`): recording elsewhere would lose
    // track of the rows.
    if (!options.file && loose)
        fault(withShown("'", *loose, "': the record file goes right after --record (or --record=FILE)"));
    if (!isPlainText(options.participant))
        fault(withShown("--participant: '", options.participant,
                        "' holds a control character or bytes that are not UTF-8"));
    // An experiment always records: its trials are what it is run for.
    if (options.experiment)
        options.record = true;
    return options;
}

const char* programUsage() noexcept
{
    return "usage: muller-lyer [--record [FILE] [--participant ID]] [--version]\n"
           "       muller-lyer --experiment FILE [--participant ID] [--seed N] [--order random|file] "
           "[--full-screen] [--record FILE]";
}

} // namespace ml

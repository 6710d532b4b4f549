#include "record/record_options.h"

#include <utility>

namespace ml {

RecordOptions parseRecordOptions(const std::vector<std::string>& args)
{
    RecordOptions options;
    // The first fault is the one told; the scan goes on to find --version.
    const auto fault = [&options](std::string message) {
        if (options.error.empty())
            options.error = std::move(message);
    };
    bool participantGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasNext = i + 1 < args.size();
        if (arg == "--version") {
            options.version = true;
        } else if (arg == "--record" && !options.record) {
            options.record = true;
            if (hasNext && args[i + 1].rfind("--", 0) != 0)
                options.file = args[++i];
        } else if (arg == "--participant" && !participantGiven) {
            if (!hasNext) {
                fault("--participant needs an ID");
                continue;
            }
            participantGiven = true;
            options.participant = args[++i];
        } else if (arg == "--record" || arg == "--participant") {
            fault(arg + " given twice");
        }
        // Anything else is left alone, as the program always has: Qt's own
        // options never reach Qt, and a desktop launcher's extras do no harm.
    }
    if (participantGiven && !options.record)
        fault("--participant needs --record");
    if (options.file && options.file->empty())
        fault("--record needs a file name, or none for the documents folder");
    return options;
}

const char* recordUsage() noexcept
{
    return "usage: muller-lyer [--record [FILE] [--participant ID]] [--version]";
}

} // namespace ml

#include "record/record_options.h"

namespace ml {

RecordOptions parseRecordOptions(const std::vector<std::string>& args)
{
    RecordOptions options;
    bool participantGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasNext = i + 1 < args.size();
        if (arg == "--record" && !options.record) {
            options.record = true;
            if (hasNext && args[i + 1].rfind("--", 0) != 0)
                options.file = args[++i];
        } else if (arg == "--participant" && !participantGiven) {
            if (!hasNext) {
                options.error = "--participant needs an ID";
                return options;
            }
            participantGiven = true;
            options.participant = args[++i];
        } else if (arg == "--record" || arg == "--participant") {
            options.error = arg + " given twice";
            return options;
        }
        // Anything else is left alone, as the program always has: Qt's own
        // options never reach Qt, and a desktop launcher's extras do no harm.
    }
    if (participantGiven && !options.record)
        options.error = "--participant needs --record";
    if (options.file && options.file->empty())
        options.error = "--record needs a file name, or none for the documents folder";
    return options;
}

const char* recordUsage() noexcept
{
    return "usage: muller-lyer [--record [FILE] [--participant ID]]";
}

std::string recordingLabel(const std::string& fileName)
{
    return "試行を記録中: " + fileName;
}

} // namespace ml

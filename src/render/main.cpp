// muller-lyer-render: the window's stimulus as a file, without the window.
#include "form/version_text.h"
#include "platform/rtl/exception.h"
#include "render/batch.h"
#include "render/command_line.h"
#include "render/console.h"
#include "render/exit_status.h"
#include "render/fresh_start.h"
#include "render/help_text.h"
#include "render/image_file.h"
#include "render/process_setup.h"
#include "render/render_options.h"
#include "render/stimulus_file.h"
#include "render/stimulus_texts.h"
#include "render/summary_command.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace ml::render;

// Renders the one image the command line asks for. Every setting given is tried before giving up,
// so one run reports all the bad values, and nothing is drawn unless all were taken.
int renderOne(const CommandLine& command, Console& console)
{
    StimulusTexts texts;
    bool valid = true;
    // In the order the window reads its fields, so that faults come out in
    // its order; an option given twice counts as last given.
    for (const RenderOption& option : renderOptions()) {
        // Searching from the back finds the last one given: with a=1, b=2, a=3 it is a=3. Options
        // are matched by address, so the settings must point at the elements of renderOptions()
        // and the loop must not copy them.
        const auto given = std::find_if(command.settings.rbegin(), command.settings.rend(),
                                        [&option](const auto& setting) { return setting.first == &option; });
        if (given == command.settings.rend())
            continue;
        try {
            texts.set(option, given->second);
        } catch (const ml::Exception& e) {
            console.error("--" + std::string(option.name), e.what());
            valid = false;
        }
    }
    if (!valid)
        return kInvalid;

    FreshStartRenderer renderer;
    ImageFileWriter writer;
    return writeStimulusFile(renderer, texts, writer, command.output, command.format, "-o", console);
}

/// Prints text on standard output; a full disk or a closed pipe there is a
/// failed write like any other.
int printText(const std::string& text, Console& console)
{
    // Cleared so that the message cannot quote an error left by an earlier call.
    errno = 0;
    // fputs() may only fill the buffer; a failure to write it out then shows in fflush().
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        console.error({}, std::string("cannot write to standard output: ") + std::strerror(errno));
        return kWriteFailed;
    }
    return kWritten;
}

int run(const std::vector<std::string>& arguments, Console& console)
{
    // These views point into arguments, which outlives both them and command.
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    CommandLine command;
    try {
        command = parseCommandLine(args);
    } catch (const ml::Exception& e) {
        console.error({}, std::string(e.what()) + " (see --help)");
        return kInvalid;
    }

    // Each action but Render returns from its case; Render breaks out to renderOne() below.
    switch (command.action) {
    case CommandLine::Action::Help:
        return printText(helpText(), console);
    case CommandLine::Action::Version:
        return printText(ml::versionText(kProgramName), console);
    case CommandLine::Action::Batch:
        return runBatch(command.batchFile, console);
    case CommandLine::Action::Summary:
        return runSummary(command.recordFiles,
                          {command.output, command.psychometricFile, command.levelsFile, command.seriesFile,
                           command.staircaseFile},
                          command.format, command.keepUnadjusted, console, stdout);
    case CommandLine::Action::Render:
        break;
    }
    return renderOne(command, console);
}

} // namespace

int main(int argc, char** argv)
{
    // Comes first, so that no message is written before the streams are set up.
    prepareStandardStreams();
    Console console(stderr, errorIsTerminal());
    try {
        // The arguments are fetched inside the try, so an exception thrown there is reported too.
        return run(programArguments(argc, argv), console);
    } catch (const std::exception& e) {
        // Only running out of memory gets here.
        console.error({}, e.what());
        return kWriteFailed;
    }
}

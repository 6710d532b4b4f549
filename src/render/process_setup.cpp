/*
 * Does the POSIX side of start-up with argv, isatty and a SIGPIPE setting that holds for the whole
 * process.
 */
#include "render/process_setup.h"

#include <csignal>
#include <unistd.h>

namespace ml::render {

std::vector<std::string> programArguments(int argc, char** argv)
{
    return argc < 1 ? std::vector<std::string>() : std::vector<std::string>(argv + 1, argv + argc);
}

void prepareStandardStreams()
{
    std::signal(SIGPIPE, SIG_IGN);
}

bool errorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

} // namespace ml::render

#pragma once

#include <string>
#include <vector>

namespace ml::render {

/// The program's arguments as UTF-8, without the program's name: argv as
/// given on Linux; on Windows the command line's own UTF-16 text (argv there
/// holds it in the ANSI code page, which loses file names in other scripts).
std::vector<std::string> programArguments(int argc, char** argv);

/// Readies the standard streams for the program's output: a reader that
/// leaves makes the next write fail (EPIPE) rather than end the program, so
/// that the message and exit status tell of it; on Windows, standard output
/// and error take bytes as they are (an image, UTF-8 text, "\n" line ends
/// alike on every system) and a console shows UTF-8 until the program ends.
void prepareStandardStreams();

/// Whether standard error is a terminal, which shows the batch's progress.
bool errorIsTerminal();

} // namespace ml::render

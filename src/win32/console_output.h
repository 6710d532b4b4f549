#pragma once

#include <string>

namespace ml::win {

/// Gives a GUI program's text output (--version) to the user as a console
/// program would, since Windows gives it no console of its own: into its
/// standard output when it was started with one (redirected to a file or a
/// pipe), else into the console of the program that started it (a command
/// prompt), else, started from Explorer or a shortcut, in a message box
/// captioned caption. text: UTF-8.
void printForUser(const std::string& text, const std::string& caption);

} // namespace ml::win

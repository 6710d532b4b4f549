#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ml {

/// What the desktop programs' command line asks for:
/// `--record [FILE] [--participant ID]` and `--experiment FILE [--seed N]
/// [--order random|file] [--full-screen]`, in any order, or `--version`.
struct ProgramOptions {
    bool version = false; // print the version and the licence, and end: nothing else counts
    bool record = false;
    std::optional<std::string> file; // UTF-8; none: the documents folder's default name
    std::string participant;
    /// An experiment: its conditions file (UTF-8). It always records.
    std::optional<std::string> experiment;
    std::optional<std::uint32_t> seed; // none: from the clock
    bool fileOrder = false;            // --order file: the conditions in their order
    /// --full-screen: the experiment on the participant screen (the stimulus
    /// alone on the whole screen) instead of the window.
    bool fullScreen = false;
    std::string error; // non-empty: the command line is not understood
};

/// args: the arguments after the program's name, UTF-8. FILE is the argument
/// after --record unless it starts with "--", or given as --record=FILE;
/// --participant needs an ID (--participant=ID too) that is no option, holds
/// no control character and is UTF-8, and only makes sense with --record.
/// --version is seen anywhere but as --participant's ID. An unknown option
/// starting with "--" is an error, as is a loose argument after a --record
/// that took no file; other arguments (a desktop's files, Qt's own options)
/// are ignored. --experiment needs a file and records (into the --record
/// FILE when given); --seed (0 … 4294967295), --order and --full-screen only
/// go with it.
ProgramOptions parseProgramOptions(const std::vector<std::string>& args);

/// The usage line for error output.
const char* programUsage() noexcept;

} // namespace ml

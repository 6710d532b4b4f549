#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace ml::render {

/// Standard error as the renderer uses it: every message starts with the
/// program's name and says where the fault is (an option or a CSV cell); on a
/// terminal a batch shows a progress line, which messages do not garble.
class Console {
public:
    Console(std::FILE* stream, bool terminal) noexcept
        : stream_(stream)
        , terminal_(terminal)
    {
    }

    /// "muller-lyer-render: <where>: <message>", or without where when empty.
    /// Both may quote the input, so each is shown as shownText makes it: no
    /// control character reaches the terminal, and no line grows unreadable.
    void error(std::string_view where, std::string_view message);

    /// Shows how many rows are done in place of the previous progress (a
    /// batch is read as it goes, so its length is not known); terminal only.
    void progress(std::size_t done);
    /// Ends the progress line so that the shell's prompt starts afresh.
    void endProgress();

private:
    void clearProgress();

    std::FILE* stream_;
    bool terminal_;
    bool progressShown_ = false;
};

inline constexpr std::string_view kProgramName = "muller-lyer-render";

} // namespace ml::render

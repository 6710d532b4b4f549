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
    void error(std::string_view where, std::string_view message);

    /// Shows "done / total" in place of the previous progress; terminal only.
    void progress(std::size_t done, std::size_t total);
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

/*
 * Writes messages and a batch's running count to one stream: error() first wipes a count on
 * display, so both can share the line. progressShown_ is set only on a terminal, so elsewhere
 * clearProgress() and endProgress() do nothing.
 */
#include "render/console.h"

#include "platform/text/shown_text.h"

namespace ml::render {

namespace {

void put(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

void Console::error(std::string_view where, std::string_view message)
{
    clearProgress();
    put(stream_, kProgramName);
    put(stream_, ": ");
    if (!where.empty()) {
        put(stream_, shownText(where));
        put(stream_, ": ");
    }
    put(stream_, shownText(message));
    put(stream_, "\n");
    std::fflush(stream_);
}

void Console::progress(std::size_t done)
{
    if (!terminal_)
        return;
    // Nothing is erased first, so the count must not get shorter: 9 after 10 would show as 90.
    std::fprintf(stream_, "\r%zu", done);
    std::fflush(stream_);
    progressShown_ = true;
}

void Console::endProgress()
{
    if (!progressShown_)
        return;
    put(stream_, "\n");
    std::fflush(stream_);
    progressShown_ = false;
}

void Console::clearProgress()
{
    if (!progressShown_)
        return;
    // Back to the line's start and erase it; the next progress redraws it.
    put(stream_, "\r\x1b[K");
    progressShown_ = false;
}

} // namespace ml::render

/*
 * Counts the running tracks, draws a rank among them, then walks the span again to turn that rank
 * into an index.
 */
#include "trial/staircase_interleave.h"

namespace ml {

StaircaseInterleave::StaircaseInterleave(std::uint32_t seed) noexcept
    : random_(seed)
{
}

std::optional<std::size_t> StaircaseInterleave::next(std::span<const StaircaseTrack> tracks)
{
    std::uint32_t running = 0;
    for (const StaircaseTrack& track : tracks)
        running += track.stopped() ? 0U : 1U;
    if (running == 0)
        return std::nullopt;
    std::uint32_t pick = running == 1 ? 0U : random_.below(running);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].stopped())
            continue;
        // With tracks 0 and 2 running and pick 1, track 0 lowers pick to 0 and index 2 is
        // returned.
        if (pick-- == 0)
            return i;
    }
    return std::nullopt; // not reached: pick is below the running tracks
}

} // namespace ml

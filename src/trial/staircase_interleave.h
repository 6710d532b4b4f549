#pragma once

#include "trial/schedule_random.h"
#include "trial/staircase_track.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace ml {

/// Which of an experiment's staircase tracks presents next: one of those not
/// yet stopped, each equally likely, drawn with the seed's ScheduleRandom.
/// Interleaving at random keeps the participant from following one track's
/// steps from trial to trial. The same seed and the same answers give the
/// same order in every build, so a run can be replayed from its records.
class StaircaseInterleave {
public:
    explicit StaircaseInterleave(std::uint32_t seed) noexcept;

    /// The index into tracks of the one to present next; none when every
    /// track has stopped. With one track left it is taken without a draw.
    std::optional<std::size_t> next(std::span<const StaircaseTrack> tracks);

private:
    ScheduleRandom random_;
};

} // namespace ml

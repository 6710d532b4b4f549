#pragma once

#include "trial/trial_method.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ml {

/// One track of a one-up one-down staircase. The parameters are checked
/// before a run (checkAdaptiveParameters); the track only keeps them
/// workable: a step under 1 counts as 1, reversals and maxTrials under 1 as
/// 1, a negative discard as 0, a start outside the limits is moved onto the
/// nearer one.
struct StaircaseSetup {
    std::int32_t start = 0;   // initial-length-1 or initial-length-2
    std::int32_t step = 1;    // pixels from one presentation to the next
    std::int32_t minimum = 0; // the lengths the window can draw, both included
    std::int32_t maximum = 0;
    std::int32_t reversals = 1; // the track stops at this many reversals …
    std::int32_t maxTrials = 1; // … or this many presentations, whichever comes first
    std::int32_t discard = 0;   // the first reversals left out of the estimate
};

enum class StaircaseStop {
    Running,
    Reversals, ///< the track reached its reversals (also when its last presentation reached maxTrials too)
    MaxTrials, ///< the track reached maxTrials presentations with fewer reversals
};

/// The mean of some lengths, exactly: sum / count, count ≥ 1.
struct LengthMean {
    std::int64_t sum = 0;
    std::int64_t count = 0;
};

/// Whether each answer reverses the track: it differs from the answer before
/// it (the first answer never does).
std::vector<bool> reversalFlags(const std::vector<Judgment>& answers);

/// A one-up one-down staircase converges on the length judged longer half the
/// time: after 「長い」 the next length is step shorter, after 「短い」 step
/// longer. A reversal is a presentation whose answer differs from the one
/// before; its length is the one presented there.
class StaircaseTrack {
public:
    explicit StaircaseTrack(const StaircaseSetup& setup);

    /// The length to show next; none once the track has stopped.
    std::optional<std::int32_t> nextLength() const;

    /// Takes the answer to the length nextLength() gave: 「長い」 or 「短い」.
    /// False, and nothing changes, for 「同じ」 or once the track has stopped.
    bool answer(Judgment answer);

    bool stopped() const noexcept { return stop_ != StaircaseStop::Running; }
    StaircaseStop stop() const noexcept { return stop_; }

    const StaircaseSetup& setup() const noexcept { return setup_; }
    const std::vector<std::int32_t>& lengths() const noexcept { return lengths_; }
    const std::vector<Judgment>& answers() const noexcept { return answers_; }
    std::int32_t reversalCount() const noexcept { return reversalCount_; }

    /// The mean of the reversal lengths after the first `discard`; none while
    /// the track has no more reversals than that.
    std::optional<LengthMean> estimate() const;

private:
    StaircaseSetup setup_;
    std::int32_t next_ = 0;
    std::int32_t reversalCount_ = 0;
    StaircaseStop stop_ = StaircaseStop::Running;
    std::vector<std::int32_t> lengths_;
    std::vector<Judgment> answers_;
};

} // namespace ml

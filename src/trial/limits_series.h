#pragma once

#include "settings/setting_words.h"
#include "trial/trial_method.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ml {

/// Where a series of the method of limits starts and how it moves. The
/// parameters are checked before a run (checkAdaptiveParameters); the series
/// itself only keeps them workable: a step under 1 counts as 1 and a start
/// outside the limits is moved onto the nearer one.
struct LimitsSetup {
    Series direction = Series::Ascending; // ascending starts below the standard, descending above
    std::int32_t start = 0;               // initial-length-1 ascending, initial-length-2 descending
    std::int32_t step = 1;                // pixels from one presentation to the next
    std::int32_t minimum = 0;             // the lengths the window can draw, both included
    std::int32_t maximum = 0;
    int categories = 2; // 2: 「短い」/「長い」; 3: 「同じ」 too
};

/// Why a series ended.
enum class LimitsEnd {
    Running,
    /// The answer changed to the end answer (「長い」 ascending, 「短い」
    /// descending): the transition point, or the limens, are known.
    Changed,
    /// The series stood at the limit of the drawable range and the answer
    /// had not changed: no transition.
    AtLimit,
    /// The first presentation already had the end answer: the change lies
    /// beyond the start, where the series never went, so there is no
    /// transition. Classic practice starts a series well clear of the
    /// threshold; such a series is kept as one without transition and counted
    /// apart in the figures rather than given a point at its start.
    EndAnswerFirst,
};

/// What a series found. Points lie halfway between two lengths, so each is
/// held exactly as twice its length in pixels (213 is 106.5).
struct LimitsResult {
    Series direction = Series::Ascending;
    LimitsEnd end = LimitsEnd::Running;
    /// Two categories: between the last length before the change and the
    /// first after it.
    std::optional<std::int64_t> twiceTransition;
    /// Three categories. Ascending: lower between the last 「短い」 and the
    /// length after it (the first 「同じ」, or the 「長い」 if no 「同じ」 came),
    /// upper between the last length before the 「長い」 and the 「長い」.
    /// Descending the same with 「長い」 and 「短い」 exchanged. A limen the
    /// series never crossed (no 「短い」 before a 「同じ」 ascending, or no end
    /// answer) is absent.
    std::optional<std::int64_t> twiceLower;
    std::optional<std::int64_t> twiceUpper;
};

/// One series of the method of limits: from its start it moves by step
/// towards the other side of the standard after each answer until the
/// answer changes (two categories: to the opposite answer; three: to the
/// end answer, through 「同じ」 answers).
class LimitsSeries {
public:
    explicit LimitsSeries(const LimitsSetup& setup);

    /// The length to show next; none once the series has ended.
    std::optional<std::int32_t> nextLength() const;

    /// Takes the answer to the length nextLength() gave. False, and nothing
    /// changes, for an answer the series cannot take: any once it has ended,
    /// 「同じ」 with two categories.
    bool answer(Judgment answer);

    bool ended() const noexcept { return end_ != LimitsEnd::Running; }
    LimitsEnd end() const noexcept { return end_; }
    LimitsResult result() const;

    const LimitsSetup& setup() const noexcept { return setup_; }
    const std::vector<std::int32_t>& lengths() const noexcept { return lengths_; }
    const std::vector<Judgment>& answers() const noexcept { return answers_; }

private:
    LimitsSetup setup_;
    std::int32_t next_ = 0;
    LimitsEnd end_ = LimitsEnd::Running;
    std::vector<std::int32_t> lengths_;
    std::vector<Judgment> answers_;
};

} // namespace ml

/*
 * Yields coin flips from a Mersenne Twister; the clock-seeded factory reduces the wall clock to a
 * time of day and passes it to the seeded one.
 */
#include "trial/trial_random.h"

#include "platform/clock/system_clock.h"

#include <random>

namespace ml {
namespace {

class SeededRandom final : public TrialRandom {
public:
    explicit SeededRandom(std::uint32_t seed)
        : engine_(seed)
    {
    }

    int next() override { return coin_(engine_); }

private:
    std::mt19937 engine_;
    // Both bounds are included. How engine bits become a flip is left to the standard library, so
    // one seed may flip differently on another.
    std::uniform_int_distribution<int> coin_{0, 1};
};

} // namespace

std::unique_ptr<TrialRandom> makeClockSeededRandom()
{
    using namespace std::chrono;
    return makeSeededRandom(timeOfDaySeed(system_clock::time_point{milliseconds{wallClockMs()}}));
}

std::unique_ptr<TrialRandom> makeSeededRandom(std::uint32_t seed)
{
    return std::make_unique<SeededRandom>(seed);
}

std::uint32_t timeOfDaySeed(std::chrono::system_clock::time_point now)
{
    using namespace std::chrono;
    // A moment 1 ms before 1970 leaves remainder −1, which becomes 86399999.
    constexpr std::int64_t msPerDay = 24LL * 60 * 60 * 1000;
    const std::int64_t ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    // Before 1970 the remainder is negative; shift it into the day.
    return static_cast<std::uint32_t>((ms % msPerDay + msPerDay) % msPerDay);
}

} // namespace ml

#include "trial/trial_random.h"

#include <chrono>
#include <random>

namespace ml {
namespace {

class ClockSeededRandom final : public TrialRandom {
public:
    ClockSeededRandom()
    {
        using namespace std::chrono;
        const auto now = system_clock::now().time_since_epoch();
        const auto msOfDay = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
        engine_.seed(static_cast<std::mt19937::result_type>(msOfDay));
    }

    int next() override { return coin_(engine_); }

private:
    std::mt19937 engine_;
    std::uniform_int_distribution<int> coin_{0, 1};
};

} // namespace

std::unique_ptr<TrialRandom> makeClockSeededRandom()
{
    return std::make_unique<ClockSeededRandom>();
}

} // namespace ml

#pragma once

#include "trial/trial_random.h"

#include <deque>
#include <memory>
#include <utility>

namespace ml::test {

/// A trial coin that returns the queued results (0 once the queue is empty).
/// The queue is shared, so a test can queue more after the window has the coin.
class QueuedCoin final : public TrialRandom {
public:
    explicit QueuedCoin(std::shared_ptr<std::deque<int>> results)
        : results_(std::move(results))
    {
    }
    int next() override
    {
        if (results_->empty())
            return 0;
        const int r = results_->front();
        results_->pop_front();
        return r;
    }

private:
    std::shared_ptr<std::deque<int>> results_;
};

} // namespace ml::test

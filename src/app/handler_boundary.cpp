#include "app/handler_boundary.h"

#include "platform/widgets/error_box.h"

#include <QString>

#include <exception>
#include <utility>

namespace ml {
namespace {

struct DepthGuard {
    explicit DepthGuard(int& depth) noexcept
        : depth_(depth)
    {
        ++depth_;
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth_;
};

} // namespace

void HandlerBoundary::enter(const std::function<void()>& handler)
{
    if (depth_ > 0) {
        if (pending_)
            return;
        const DepthGuard guard(depth_);
        try {
            handler();
        } catch (...) {
            pending_ = std::current_exception();
        }
        return;
    }

    QString failure;
    bool failed = false;
    {
        const DepthGuard guard(depth_);
        try {
            handler();
            // A nested failure that no caller picked up still ends this event.
            rethrowPending();
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
            failed = true;
        }
        pending_ = nullptr;
    }
    // Reported outside any handler: the error box runs its own event loop,
    // and whatever that delivers starts afresh.
    if (failed)
        reporter_.report(failure);
}

void HandlerBoundary::rethrowPending()
{
    if (pending_)
        std::rethrow_exception(std::exchange(pending_, nullptr));
}

} // namespace ml

#pragma once

#include <exception>
#include <functional>

namespace ml {

class ErrorReporter;

/// Where Qt calls into the window's handlers.
///
/// Handlers call one another directly and let exceptions propagate, so a
/// failure deep inside stops the whole chain (Button2Click → the length
/// control's change → Button1Click). Exceptions must never unwind through Qt's
/// own frames, though, and some of those calls go through Qt: Button2Click
/// sets the length control's value, and the control's change signal runs
/// SpinEdit1Change synchronously from inside that setter.
///
/// So every slot enters its handler through enter():
/// - outermost (the event came from the user or the window's creation): an
///   exception that escapes is reported, and the event loop goes on;
/// - nested (our own code caused the signal): the exception is caught before it
///   reaches Qt and kept; the caller that emitted the signal calls
///   rethrowPending() as soon as Qt hands control back, which resumes the
///   propagation exactly where the direct call would have.
/// Once a nested handler has failed, further nested entries are skipped until
/// the exception has been rethrown, as they could not have run after a throw.
class HandlerBoundary {
public:
    explicit HandlerBoundary(ErrorReporter& reporter) noexcept
        : reporter_(reporter)
    {
    }
    HandlerBoundary(const HandlerBoundary&) = delete;
    HandlerBoundary& operator=(const HandlerBoundary&) = delete;

    /// Runs a handler for an event that Qt delivered. Never throws a
    /// std::exception when outermost; anything else is a bug and propagates.
    void enter(const std::function<void()>& handler);

    /// Rethrows the failure of a nested handler since the last call, if any.
    void rethrowPending();

    /// Whether a handler is running.
    bool inside() const noexcept { return depth_ > 0; }

private:
    ErrorReporter& reporter_;
    int depth_ = 0;
    std::exception_ptr pending_;
};

} // namespace ml

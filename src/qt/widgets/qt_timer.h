#pragma once

#include "form/repeat_timer.h"

#include <memory>

namespace ml {

/// The production timer: a precise QTimer whose ticks arrive as ordinary events
/// of the thread's event loop.
std::unique_ptr<RepeatTimer> makeQtRepeatTimer();

} // namespace ml

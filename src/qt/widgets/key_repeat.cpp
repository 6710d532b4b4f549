#include "qt/widgets/key_repeat.h"

#include <QKeyEvent>

namespace ml {

void KeyRepeat::released(const QKeyEvent& release) noexcept
{
    key_ = release.key();
    releasedAt_ = release.timestamp();
}

bool KeyRepeat::isRepeat(const QKeyEvent& press) const noexcept
{
    // A time of 0 is none: an event made by program, not the server.
    return press.isAutoRepeat()
        || (releasedAt_ != 0 && press.key() == key_ && press.timestamp() == releasedAt_);
}

} // namespace ml

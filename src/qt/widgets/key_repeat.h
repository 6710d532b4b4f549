#pragma once

#include <QtGlobal>

class QKeyEvent;

namespace ml {

/// Tells a key that the system repeats while it is held from a new press.
/// Qt marks a repeat by pairing the X server's release and press of the same
/// moment, and misses the pair when the press has not arrived yet as the
/// release is read (a busy server): both then come as real ones. A press at
/// the very moment of the same key's last release is that repeat all the
/// same; no hand releases and presses again within one millisecond.
class KeyRepeat {
public:
    /// Takes every release of the widget's keys.
    void released(const QKeyEvent& release) noexcept;
    /// Whether a press repeats a key that is held.
    bool isRepeat(const QKeyEvent& press) const noexcept;

private:
    int key_ = 0;
    quint64 releasedAt_ = 0;
};

} // namespace ml

#pragma once

class QWidget;

namespace ml {

/// The environment variable that makes a program end once it has shown its
/// first frame, for timing a start-up from outside (the start-up benchmark);
/// never an option of the program's. "now" ends the process right there, so
/// that nothing after the first frame is timed or counted; "quit" ends the
/// event loop, and the program ends as when its window is closed.
inline constexpr char kEndAfterFirstFrameVariable[] = "ML_END_AFTER_FIRST_FRAME";

/// If kEndAfterFirstFrameVariable asks for it, ends the program as it says as
/// soon as `shown` has been painted for the first time and that paint has
/// reached the window; otherwise does nothing.
void endAfterFirstFrameIfAsked(QWidget& shown);

} // namespace ml

#pragma once

class QWidget;

namespace ml {

/// Closes window, as a person closes it, when the program is asked to end
/// from outside: SIGTERM or SIGHUP (a logout, `kill`, a shutdown) or the
/// session manager's request to save before logging out. The trial in
/// progress then ends as closed and its row is written, instead of being
/// lost with the process. Call once, after the application exists.
void closeOnTermination(QWidget& window);

} // namespace ml

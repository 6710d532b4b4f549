#pragma once

#include <string>
#include <string_view>

namespace ml::web {

/// The error box's text when the address's origin= is not an origin as a
/// browser writes it (scheme://host[:port]): the rows are posted nowhere.
std::string refusedOriginMessage(std::string_view origin);

/// The error box's text when the address's participant= holds a control
/// character (a line break, NUL) or bytes that are not UTF-8, which the
/// desktop's --participant refuses too; empty when the code is plain text.
std::string participantFault(std::string_view participant);

/// Why a page that found its tab's run going starts a new run instead.
enum class NewRunReason {
    NotAllStored, ///< the browser did not keep every row of the run
    OtherTab,     ///< the run is going in another tab (this one is its copy)
};

/// The error box's text when a page starts the run `name` instead of going on
/// with `previous`.
std::string newRunMessage(NewRunReason reason, std::string_view previous, std::string_view name);

} // namespace ml::web

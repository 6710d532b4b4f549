#pragma once

#include "form/form_definition.h"

#include <array>

namespace ml {

/// Every control of the definition table in the order the front ends make
/// and chain them: the tab stops first, by their tab index, then the controls
/// without one, in declared order. The keyboard follows the order in which a
/// Win32 window's controls are made and a page's elements stand, so this one
/// order is their keyboard order too.
std::array<const ControlDefinition*, kControlCount> controlsInTabOrder() noexcept;

} // namespace ml

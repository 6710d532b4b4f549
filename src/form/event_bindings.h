#pragma once

#include "form/form_definition.h"
#include "form/form_logic.h"

#include <span>

namespace ml {

/// What a control can raise that a handler may be bound to.
enum class ControlEvent {
    Click,  // a button pressed, or another item chosen in a radio group
    Change, // the length control's value changed
};

/// One row of the window's event bindings: this control's event runs this
/// handler. The window's own creation event (FormCreate) is no control's.
struct EventBinding {
    ControlId control;
    ControlEvent event;
    FormLogic::Handler handler;
};

/// Every binding of the window. No other event of any control has a
/// handler; the close button has none either, as it closes the window
/// through the toolkit.
std::span<const EventBinding> eventBindings() noexcept;

/// The handler bound to a control's event, or null when there is none.
FormLogic::Handler handlerFor(ControlId control, ControlEvent event) noexcept;

} // namespace ml

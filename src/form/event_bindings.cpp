/*
 * Keeps the window's event bindings in one constant table, which eventBindings exposes whole and
 * handlerFor searches row by row.
 */
#include "form/event_bindings.h"

#include <array>

namespace ml {
namespace {

using C = ControlId;
using E = ControlEvent;

// clang-format off
constexpr std::array kBindings = {
    EventBinding{C::Button1,     E::Click,  &FormLogic::Button1Click},
    EventBinding{C::Button2,     E::Click,  &FormLogic::Button2Click},
    EventBinding{C::RadioGroup1, E::Click,  &FormLogic::RadioGroup1Click},
    EventBinding{C::SpinEdit1,   E::Change, &FormLogic::SpinEdit1Change},
    EventBinding{C::Button3,     E::Click,  &FormLogic::Button3Click},
};
// clang-format on

} // namespace

std::span<const EventBinding> eventBindings() noexcept
{
    return kBindings;
}

FormLogic::Handler handlerFor(ControlId control, ControlEvent event) noexcept
{
    // The first matching row wins, so a second row for the same control and event would not be
    // reached here.
    for (const EventBinding& binding : kBindings)
        if (binding.control == control && binding.event == event)
            return binding.handler;
    // Edit1 with Change ends here, for example.
    return nullptr;
}

} // namespace ml

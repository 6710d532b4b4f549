#include "form/tab_order.h"

#include <algorithm>
#include <climits>

namespace ml {

std::array<const ControlDefinition*, kControlCount> controlsInTabOrder() noexcept
{
    std::array<const ControlDefinition*, kControlCount> order{};
    std::size_t i = 0;
    for (const ControlDefinition& definition : controlDefinitions())
        order[i++] = &definition;
    // Stable: the controls without a tab stop keep their declared order. An
    // insertion sort, for a few dozen controls: std::stable_sort's merging
    // would be the page module's largest piece of library code.
    const auto before = [](const ControlDefinition* a, const ControlDefinition* b) {
        const int ta = a->tabIndex < 0 ? INT_MAX : a->tabIndex;
        const int tb = b->tabIndex < 0 ? INT_MAX : b->tabIndex;
        return ta < tb;
    };
    for (auto next = order.begin(); next != order.end(); ++next)
        std::rotate(std::upper_bound(order.begin(), next, *next, before), next, next + 1);
    return order;
}

} // namespace ml

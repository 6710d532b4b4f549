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
    // Stable: the controls without a tab stop keep their declared order.
    std::stable_sort(order.begin(), order.end(), [](const ControlDefinition* a, const ControlDefinition* b) {
        const int ta = a->tabIndex < 0 ? INT_MAX : a->tabIndex;
        const int tb = b->tabIndex < 0 ? INT_MAX : b->tabIndex;
        return ta < tb;
    });
    return order;
}

} // namespace ml

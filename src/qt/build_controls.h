#pragma once

#include "form/form_definition.h"

#include <array>

class QWidget;

namespace ml {

/// Every control of the definition table built on form: each at its place,
/// with its text, font and colour, the radio group with its items, the tab
/// order chained as the table numbers it. Indexed by ControlId; null for a
/// control that shows nothing (SaveDialog1).
std::array<QWidget*, kControlCount> buildControls(QWidget& form);

} // namespace ml

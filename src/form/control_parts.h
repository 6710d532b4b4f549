#pragma once

#include "form/form_definition.h"

#include <string>
#include <vector>

namespace ml {

/// A rectangle in the window's client area, in pixels at 96 dpi, as the
/// definition table gives its controls.
struct PartBox {
    int left = 0, top = 0, width = 0, height = 0;

    friend bool operator==(const PartBox&, const PartBox&) = default;
};

/// The width of the length control's arrow buttons: the platform the window
/// was laid out on draws its spin buttons 15 pixels wide.
inline constexpr int kSpinArrowWidth = 15;

/// The length control's parts: the field at the left, the two arrow buttons
/// in a column at its right, the upper one the upper half (the lower one
/// takes an odd pixel).
struct SpinEditParts {
    PartBox field, up, down;
};

/// A spin edit's parts, from its row of the definition table.
SpinEditParts spinEditParts(const ControlDefinition& spinEdit) noexcept;

/// One item of a radio group. The box is the item's whole row and its click
/// area; the round indicator and the words lie inside it, the words to the
/// right of the indicator.
struct RadioItemParts {
    PartBox box, circle, words;
};

/// The caption of a radio group is one line of its font with a pixel above
/// and below; the items share the height under it, less a bottom margin.
int radioCaptionHeight(const ControlDefinition& radioGroup) noexcept;

/// Item `index` of a radio group (0 ≤ index < its items' count), from its row
/// of the definition table: rows of equal height under the caption, 8 pixels
/// in from either side.
RadioItemParts radioItemParts(const ControlDefinition& radioGroup, int index) noexcept;

enum class PartKind { RadioItem, SpinField, SpinArrow };

/// One part of a composite control, named as the scenario table names it:
/// "RadioGroup1.1", "SpinEdit1.up".
struct NamedPart {
    std::string name;
    PartKind kind;
    PartBox box;
};

/// The parts a person clicks, in the definition table's order: each radio
/// item's box (its whole row chooses it), the spin edit's field and its two
/// arrows.
std::vector<NamedPart> clickableParts();

} // namespace ml

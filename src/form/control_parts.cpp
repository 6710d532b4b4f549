/*
 * Turns rows of the definition table into rectangles for the pieces of composite controls, in the
 * same client coordinates as the rows. The spin edit is split by its own size, the radio group by
 * its font, height and item count. clickableParts walks the table and calls both calculations, so
 * its boxes agree with those computed for a single control.
 */
#include "form/control_parts.h"

namespace ml {
namespace {

// The round indicator of a radio item, and the gap between it and the words.
constexpr int kRadioCircleSize = 13;
constexpr int kRadioWordsGap = 4;
// The items stand this far in from the group's sides and above its bottom.
constexpr int kRadioItemInset = 8;
constexpr int kRadioBottomMargin = 4;

// A row's 0 stands for the window's font. The result is negative as in the table, so
// radioCaptionHeight negates it.
int fontHeightOf(const ControlDefinition& control) noexcept
{
    return control.fontHeight != 0 ? control.fontHeight : kFormDefinition.fontHeight;
}

} // namespace

SpinEditParts spinEditParts(const ControlDefinition& spinEdit) noexcept
{
    const int arrowLeft = spinEdit.left + spinEdit.width - kSpinArrowWidth;
    // For SpinEdit1 (top 456, height 37) the upper arrow gets 37 / 2 = 18 pixels and the lower one
    // starts at 474 with the remaining 19.
    const int upHeight = spinEdit.height / 2;
    return {
        .field = {spinEdit.left, spinEdit.top, spinEdit.width - kSpinArrowWidth, spinEdit.height},
        .up = {arrowLeft, spinEdit.top, kSpinArrowWidth, upHeight},
        .down = {arrowLeft, spinEdit.top + upHeight, kSpinArrowWidth, spinEdit.height - upHeight},
    };
}

int radioCaptionHeight(const ControlDefinition& radioGroup) noexcept
{
    return -fontHeightOf(radioGroup) + 2;
}

RadioItemParts radioItemParts(const ControlDefinition& radioGroup, int index) noexcept
{
    const int count = static_cast<int>(radioGroup.items.size());
    const int captionHeight = radioCaptionHeight(radioGroup);
    // A group without items gets 0 instead of a division by zero. RadioGroup1 has (89 - 21 - 4) /
    // 2 = 32; a remainder would stay blank at the bottom.
    const int rowHeight = count > 0 ? (radioGroup.height - captionHeight - kRadioBottomMargin) / count : 0;
    const PartBox box{radioGroup.left + kRadioItemInset, radioGroup.top + captionHeight + index * rowHeight,
                      radioGroup.width - 2 * kRadioItemInset, rowHeight};
    const PartBox circle{box.left, box.top + (box.height - kRadioCircleSize) / 2, kRadioCircleSize,
                         kRadioCircleSize};
    // The words run to the box's right edge: in RadioGroup1 from 480 + 13 + 4 = 497 to 625, 128
    // pixels.
    const int wordsLeft = circle.left + circle.width + kRadioWordsGap;
    const PartBox words{wordsLeft, box.top, box.left + box.width - wordsLeft, box.height};
    return {box, circle, words};
}

std::vector<NamedPart> clickableParts()
{
    std::vector<NamedPart> parts;
    for (const ControlDefinition& control : controlDefinitions()) {
        const std::string name(control.name);
        if (control.kind == ControlKind::RadioGroup) {
            for (int i = 0; i < static_cast<int>(control.items.size()); ++i)
                parts.push_back(
                    {name + "." + std::to_string(i), PartKind::RadioItem, radioItemParts(control, i).box});
        } else if (control.kind == ControlKind::SpinEdit) {
            const SpinEditParts spin = spinEditParts(control);
            parts.push_back({name + ".field", PartKind::SpinField, spin.field});
            parts.push_back({name + ".up", PartKind::SpinArrow, spin.up});
            parts.push_back({name + ".down", PartKind::SpinArrow, spin.down});
        }
    }
    return parts;
}

} // namespace ml

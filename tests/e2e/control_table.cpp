// Prints the window's controls from the definition table, one a line, and
// then the composite controls' parts as the form layer computes them, for the
// e2e drivers, which click at them and name them:
//
//   <name> <kind> <left> <top> <width> <height> <tab index>
//
// kind: image, close-button, button, edit, label, radio-group, spin-edit,
// save-dialog; for a part (named "RadioGroup1.1", "SpinEdit1.up"):
// radio-item, spin-field, spin-arrow, tab index -1. Geometry in client pixels
// at 96 dpi; tab index -1: no tab stop. A driver clicks at a line's middle,
// and at a spin edit's field's for the spin edit itself.
#include "form/control_parts.h"
#include "form/form_definition.h"

#include <cstdio>
#include <string>

namespace {

const char* kindName(ml::ControlKind kind)
{
    switch (kind) {
    case ml::ControlKind::Image:
        return "image";
    case ml::ControlKind::CloseButton:
        return "close-button";
    case ml::ControlKind::Button:
        return "button";
    case ml::ControlKind::Edit:
        return "edit";
    case ml::ControlKind::Label:
        return "label";
    case ml::ControlKind::RadioGroup:
        return "radio-group";
    case ml::ControlKind::SpinEdit:
        return "spin-edit";
    case ml::ControlKind::SaveDialog:
        return "save-dialog";
    }
    return "unknown";
}

const char* partKindName(ml::PartKind kind)
{
    switch (kind) {
    case ml::PartKind::RadioItem:
        return "radio-item";
    case ml::PartKind::SpinField:
        return "spin-field";
    case ml::PartKind::SpinArrow:
        return "spin-arrow";
    }
    return "unknown";
}

} // namespace

int main()
{
    for (const ml::ControlDefinition& control : ml::controlDefinitions())
        std::printf("%s %s %d %d %d %d %d\n", std::string(control.name).c_str(), kindName(control.kind),
                    control.left, control.top, control.width, control.height, control.tabIndex);
    for (const ml::NamedPart& part : ml::clickableParts())
        std::printf("%s %s %d %d %d %d -1\n", part.name.c_str(), partKindName(part.kind), part.box.left,
                    part.box.top, part.box.width, part.box.height);
    return 0;
}

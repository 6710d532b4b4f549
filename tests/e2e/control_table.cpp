// Prints the window's controls from the definition table, one a line, for the
// scenario drivers, which click at them and name them:
//
//   <name> <kind> <left> <top> <width> <height> <tab index>
//
// kind: image, close-button, button, edit, label, radio-group, spin-edit,
// save-dialog. Geometry in client pixels at 96 dpi; tab index -1: no tab stop.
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

} // namespace

int main()
{
    for (const ml::ControlDefinition& control : ml::controlDefinitions())
        std::printf("%s %s %d %d %d %d %d\n", std::string(control.name).c_str(), kindName(control.kind),
                    control.left, control.top, control.width, control.height, control.tabIndex);
    return 0;
}

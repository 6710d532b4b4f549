#pragma once

#include "form/form_definition.h"
#include "win32/controls.h"
#include "win32/image_view.h"
#include "win32/spin_edit.h"
#include "win32/win_gui.h"

#include <array>
#include <memory>

namespace ml::win {

/// The main window's controls, made from the definition table
/// (buildControls) and laid out for a display scale (WindowLayout). The
/// objects must outlive their windows, so the main window holds them.
struct WindowControls {
    /// Every control by its id: the radio group by its box, the length
    /// control by its field; null for SaveDialog1, which shows nothing.
    std::array<Wnd*, kControlCount> byId{};
    /// The push buttons, edits and labels, of which the table has many.
    std::array<std::unique_ptr<Wnd>, kControlCount> owned;
    ImageView image;
    RadioGroup radioGroup;
    SpinEditField spinField;
    SpinArrow upArrow;
    SpinArrow downArrow;

    /// The control of an id that shows something (not SaveDialog1).
    Wnd& operator[](ControlId id) const { return *byId[static_cast<std::size_t>(id)]; }
};

} // namespace ml::win

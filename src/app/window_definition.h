#pragma once

namespace ml {

class TForm1;

/// The window itself. Geometry in pixels at 96 dpi; a font height is negative,
/// its absolute value the character height in pixels.
struct FormDefinition {
    const char* caption;
    int left, top; // the outer window's top-left corner on the screen
    int clientWidth, clientHeight;
    int fontHeight;
};

extern const FormDefinition kFormDefinition;

/// Creates every control of the definition table on `form` at its place, with
/// its text, font and colour, binds it to its field and chains the tab order.
/// Nothing moves them afterwards: the window has no layout.
void buildControls(TForm1& form);

} // namespace ml

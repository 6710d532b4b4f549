#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ml {

/// The window itself. Geometry in pixels at 96 dpi; a font height is negative,
/// its absolute value the character height in pixels.
struct FormDefinition {
    std::string_view caption;
    int left, top; // the outer window's top-left corner on the screen
    int clientWidth, clientHeight;
    int fontHeight;
};

extern const FormDefinition kFormDefinition;

/// Every control of the window, in the window class's declared order. The
/// numbering is stable: a front end may use it as its native control id.
enum class ControlId {
    Image1,
    BitBtn1,
    Button1,
    Edit1,
    Label1,
    Label2,
    Edit2,
    Label4,
    Edit5,
    Edit6,
    Label10,
    Label11,
    Label3,
    Label8,
    Label9,
    Edit7,
    Label12,
    Label13,
    Label14,
    Edit8,
    Label15,
    Edit9,
    Label16,
    Label17,
    Edit10,
    Label18,
    Label19,
    Edit11,
    Label20,
    Label21,
    RadioGroup1,
    Edit12,
    Label22,
    SpinEdit1,
    Label5,
    Label23,
    Label25,
    Label26,
    Label27,
    SaveDialog1,
    Button3,
    Edit3,
    Label28,
    Label29,
    Edit4,
    Edit13,
    Label30,
    Label31,
    Label7,
    Label32,
    Button2,
    Label6,
    Label24,
    Label33,
};

inline constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::Label33) + 1;

enum class ControlKind {
    Image,       // shows the stimulus picture; no focus, no input
    CloseButton, // a push button with the platform's close glyph; closes the window
    Button,      // a push button; Enter presses it only while it has the focus
    Edit,        // a one-line text field
    Label,       // a caption that sizes itself to its text; no focus
    RadioGroup,  // a captioned column of exclusive items, one tab stop
    SpinEdit,    // the length control: an edit with two arrow buttons
    SaveDialog,  // placed but never opened: nothing to show
};

/// A control's text colour: the system's window text, or a fixed colour.
enum class FontColor { Window, Black, Red, Blue, Teal };

/// The colour as 0x00RRGGBB; FontColor::Window has none and gives -1.
std::int64_t fontColorRgb(FontColor color) noexcept;

/// One control. Labels size themselves to their captions: their width and
/// height are the sizes the captions have in "ＭＳ Ｐゴシック".
struct ControlDefinition {
    ControlId id;
    std::string_view name;
    ControlKind kind;
    int left, top, width, height;
    int tabIndex;                                 // position in the tab order; -1: no tab stop
    std::string_view text;                        // caption, default text, or the length control's value
    std::span<const std::string_view> items = {}; // a radio group's items, in order
    FontColor color = FontColor::Window;
    int fontHeight = 0; // 0: the window's
};

/// Every control, in declared order (index i is ControlId i).
std::span<const ControlDefinition> controlDefinitions() noexcept;

const ControlDefinition& definitionOf(ControlId id) noexcept;

/// The control named `name` ("Edit4"), or null when there is none.
const ControlDefinition* findControl(std::string_view name) noexcept;

/// The text a control shows at start ("50" for "Edit4"); empty for an unknown
/// name. A radio group's is its caption.
std::string_view defaultText(std::string_view name) noexcept;

/// The radio group's selected item at start.
inline constexpr int kInitialFigureType = 0;

} // namespace ml

#pragma once

#include "settings/setting_texts.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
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

/// The table itself, one row per control; read it through controlDefinitions()
/// and definitionOf().
namespace definition_table {

using C = ControlId;
using K = ControlKind;
using F = FontColor;

inline constexpr std::string_view kFigureTypes[] = {"2つ上下に", "ブレンターノ型"};

// clang-format off
inline constexpr ControlDefinition kControls[] = {
//   id              name           kind           left  top  width height tab  text                                  items         font colour  height
    {C::Image1,      "Image1",      K::Image,       168,   8,  600, 400,  -1, ""},
    {C::BitBtn1,     "BitBtn1",     K::CloseButton, 888, 568,  109,  53,   0, "閉じる(&C)"},
    {C::Button1,     "Button1",     K::Button,      908, 504,   89,  41,   1, "図形描画",                           {},           F::Black},
    {C::Edit1,       "Edit1",       K::Edit,        280, 572,   57,  27,   2, "150",                                {},           F::Blue},
    {C::Label1,      "Label1",      K::Label,        12, 576,  245,  19,  -1, "被誘導領域（主線）の長さ（横）"},
    {C::Label2,      "Label2",      K::Label,       344, 548,   45,  19,  -1, "pixels"},
    {C::Edit2,       "Edit2",       K::Edit,        280, 544,   57,  27,   3, "1",                                  {},           F::Black},
    {C::Label4,      "Label4",      K::Label,       344, 576,   45,  19,  -1, "pixels"},
    {C::Edit5,       "Edit5",       K::Edit,        280, 636,   57,  27,   4, "0"},
    {C::Edit6,       "Edit6",       K::Edit,        280, 664,   57,  27,   5, "255"},
    {C::Label10,     "Label10",     K::Label,       344, 640,  117,  19,  -1, "（0黒～255白）"},
    {C::Label11,     "Label11",     K::Label,       344, 668,  117,  19,  -1, "（0黒～255白）"},
    {C::Label3,      "Label3",      K::Label,        12, 548,  230,  19,  -1, "被誘導領域（主線）の幅（縦）"},
    {C::Label8,      "Label8",      K::Label,        12, 640,  260,  19,  -1, "被誘導領域（主線）の枠の明るさ"},
    {C::Label9,      "Label9",      K::Label,        12, 668,  260,  19,  -1, "被誘導領域（主線）の中の明るさ"},
    {C::Edit7,       "Edit7",       K::Edit,        280, 604,   57,  27,   6, "1"},
    {C::Label12,     "Label12",     K::Label,        12, 608,  244,  19,  -1, "被誘導領域（主線）の枠の太さ"},
    {C::Label13,     "Label13",     K::Label,       344, 608,   45,  19,  -1, "pixels"},
    {C::Label14,     "Label14",     K::Label,       180, 456,   91,  19,  -1, "矢羽の太さ"},
    {C::Edit8,       "Edit8",       K::Edit,        280, 452,   57,  27,   7, "1"},
    {C::Label15,     "Label15",     K::Label,       344, 456,   45,  19,  -1, "pixels"},
    {C::Edit9,       "Edit9",       K::Edit,        280, 420,   57,  27,   8, "0"},
    {C::Label16,     "Label16",     K::Label,       168, 424,  107,  19,  -1, "矢羽の明るさ"},
    {C::Label17,     "Label17",     K::Label,       344, 424,  117,  19,  -1, "（0黒～255白）"},
    {C::Edit10,      "Edit10",      K::Edit,        280, 480,   57,  27,   9, "50"},
    {C::Label18,     "Label18",     K::Label,       180, 484,   91,  19,  -1, "矢羽の長さ"},
    {C::Label19,     "Label19",     K::Label,       344, 484,   45,  19,  -1, "pixels"},
    {C::Edit11,      "Edit11",      K::Edit,        280, 512,   57,  27,  10, "30"},
    {C::Label20,     "Label20",     K::Label,       180, 516,   95,  19,  -1, "矢羽の角度"},
    {C::Label21,     "Label21",     K::Label,       344, 516,   19,  19,  -1, "度"},
    {C::RadioGroup1, "RadioGroup1", K::RadioGroup,  472, 596,  161,  89,  11, "テスト図形の種類",                   kFigureTypes},
    {C::Edit12,      "Edit12",      K::Edit,          4, 468,   57,  27,  12, "150"},
    {C::Label22,     "Label22",     K::Label,         0, 444,  169,  19,  -1, "2つ上下の場合のgap"},
    {C::SpinEdit1,   "SpinEdit1",   K::SpinEdit,    656, 456,   73,  37,  13, "150",                                {},           F::Red,    -27},
    {C::Label5,      "Label5",      K::Label,       516, 464,  129,  19,  -1, "外向図形の長さ"},
    {C::Label23,     "Label23",     K::Label,        64, 472,   45,  19,  -1, "pixels"},
    {C::Label25,     "Label25",     K::Label,       736, 464,   45,  19,  -1, "pixels"},
    {C::Label26,     "Label26",     K::Label,        72,  32,   84,  19,  -1, "テスト刺激"},
    {C::Label27,     "Label27",     K::Label,       896,  32,  108,  19,  -1, "比較刺激なし"},
    {C::SaveDialog1, "SaveDialog1", K::SaveDialog,    0,   0,    0,   0,  -1, ""},
    {C::Button3,     "Button3",     K::Button,      680, 584,  157,  37,  14, "テスト刺激を保存"},
    {C::Edit3,       "Edit3",       K::Edit,        680, 644,  249,  27,  15, "c:\\stimulus.bmp"},
    {C::Label28,     "Label28",     K::Label,       680, 624,  154,  19,  -1, "保存先とファイル名"},
    {C::Label29,     "Label29",     K::Label,       444, 544,  205,  19,  -1, "外向図形の長さの初期値"},
    {C::Edit4,       "Edit4",       K::Edit,        656, 540,   57,  27,  16, "50",                                 {},           F::Blue},
    {C::Edit13,      "Edit13",      K::Edit,        732, 540,   57,  27,  17, "250",                                {},           F::Blue},
    {C::Label30,     "Label30",     K::Label,       716, 544,   15,  19,  -1, "と"},
    {C::Label31,     "Label31",     K::Label,       796, 544,   45,  19,  -1, "pixels"},
    {C::Label7,      "Label7",      K::Label,       532, 500,  212,  24,  -1, "矢印↑↓キーで調整",                   {},           F::Red,    -24},
    {C::Label32,     "Label32",     K::Label,       680, 676,  251,  19,  -1, "データの保存機能はありません",        {},           F::Teal},
    {C::Button2,     "Button2",     K::Button,      812, 384,  149,  61,  18, "次の試行",                           {},           F::Window, -27},
    {C::Label6,      "Label6",      K::Label,       784, 216,  214,  19,  -1, "外向図形の長さを調節して",            {},           F::Red},
    {C::Label24,     "Label24",     K::Label,       784, 244,  199,  19,  -1, "内向図形の見えの長さと",              {},           F::Red},
    {C::Label33,     "Label33",     K::Label,       784, 272,   92,  19,  -1, "等しくする。",                       {},           F::Red},
};
// clang-format on

static_assert(std::size(kControls) == kControlCount);

constexpr bool inDeclaredOrder() noexcept
{
    for (std::size_t i = 0; i < std::size(kControls); ++i)
        if (static_cast<std::size_t>(kControls[i].id) != i)
            return false;
    return true;
}
static_assert(inDeclaredOrder(), "row i must be ControlId i");

} // namespace definition_table

/// Every control, in declared order (index i is ControlId i).
constexpr std::span<const ControlDefinition> controlDefinitions() noexcept
{
    return definition_table::kControls;
}

/// A control's row; usable at compile time, so that a front end can give
/// each control the type its kind is built as.
constexpr const ControlDefinition& definitionOf(ControlId id) noexcept
{
    return definition_table::kControls[static_cast<std::size_t>(id)];
}

/// The control named `name` ("Edit4"), or null when there is none.
const ControlDefinition* findControl(std::string_view name) noexcept;

/// The text a control shows at start ("50" for "Edit4"); empty for an unknown
/// name. A radio group's is its caption.
std::string_view defaultText(std::string_view name) noexcept;

/// The radio group's selected item at start.
inline constexpr int kInitialFigureType = kDefaultFigureType;

} // namespace ml

/*
 * Builds the window's controls from one constant table. buildControls walks the rows; each row
 * holds a pointer to an instantiation of place for one TForm1 field, which creates the control,
 * stores it in that field and passes the row's text to the configure overload for its type. Colour
 * and focus are then applied through the plain QWidget pointer, and the tab chain is linked last,
 * once all the controls exist. The form is their Qt parent and owns them. Its font has to be set
 * beforehand, since labels measure themselves as they are built.
 */
#include "app/window_definition.h"

#include "app/main_window.h"
#include "app/window_font.h"
#include "platform/rtl/text_to_int.h"
#include "platform/widgets/image_view.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/spin_edit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace ml {

// The coordinates in kControls are relative to this client area and have to fit in it: by the
// table's sizes Label27 reaches furthest right, 896 + 108 = 1004 of 1008, and Label32 lowest, 676
// + 19 = 695 of 698.
const FormDefinition kFormDefinition = {
    .caption = "基礎実験・ミュラー・リヤー錯視の測定（キャンセル法による調整法）",
    .left = 4,
    .top = 13,
    .clientWidth = 1008,
    .clientHeight = 698,
    .fontHeight = -19,
};

namespace {

// Window is no colour of its own: it leaves the control with the palette it inherits.
enum class FontColor { Window, Black, Red, Blue, Teal };

// Declared ahead because Place takes a ControlDef and ControlDef in turn holds a Place.
struct ControlDef;
using Place = QWidget* (*)(TForm1&, const ControlDef&);

/// One control. Labels size themselves to their captions: their width and
/// height are the sizes the captions have in "ＭＳ Ｐゴシック".
struct ControlDef {
    // Becomes the Qt object name only; the field is chosen by place, so a row has to give the same
    // name twice.
    const char* name;
    Place place; // creates the control and binds its field
    int left, top, width, height;
    int tab;          // position in the tab order; -1: none
    const char* text; // caption, default text or value; a radio group's caption, then its items
    FontColor color = FontColor::Window;
    int fontHeight = 0; // 0: the window's
};

// Each kind takes the row's text its own way, plus what the kind needs.

void configure(QLabel& label, const QString& text)
{
    label.setText(text);
}

void configure(QLineEdit& edit, const QString& text)
{
    edit.setText(text);
}

// The row's text has to be an integer that StrToInt accepts, as "150" is; an exception from it
// would leave buildControls with the window half built.
void configure(SpinEdit& spin, const QString& text)
{
    spin.setValue(StrToInt(text.toStdString()));
}

void configure(QPushButton& button, const QString& text)
{
    button.setText(text);
    // Enter presses a button while it has the focus, and only then: there is
    // no default button, as the window is no dialog.
    button.setAutoDefault(true);
}

void configure(RadioGroup& group, const QString& text)
{
    // The first line is the title and the rest are the items: RadioGroup1's three lines give a
    // title and items 0 and 1, with item 0 selected. Even a text without a line break yields one
    // piece, so takeFirst has something to take.
    QStringList lines = text.split(QLatin1Char('\n'));
    group.setTitle(lines.takeFirst());
    group.setItems(lines);
    group.setItemIndex(0);
}

// An image takes no text; the overload exists so that place can call configure for each control
// type alike.
void configure(ImageView&, const QString&)
{
}

// The control's type is deduced from the field: for a field of type QLineEdit* Control is
// QLineEdit, so a row cannot create a control that its field cannot hold. A new control needs a
// field in TForm1, a row in the table and, for a new type, a configure overload.
template <auto Field> QWidget* place(TForm1& form, const ControlDef& def)
{
    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*Field)>>;
    Control* control = nullptr;
    if constexpr (std::is_same_v<Control, ImageView>)
        control = new ImageView(def.width, def.height, &form);
    else
        control = new Control(&form);
    form.*Field = control;

    control->setObjectName(QString::fromUtf8(def.name));
    control->setGeometry(def.left, def.top, def.width, def.height);
    if (def.fontHeight != 0) {
        QFont font = form.font();
        // The table gives heights as negative numbers while Qt wants a positive pixel size, so -27
        // becomes 27. The rest of the font is the form's.
        font.setPixelSize(-def.fontHeight);
        control->setFont(font);
    }
    // Text comes after the font because a label is then resized to its caption: adjustSize keeps
    // the left and top set above but replaces the table's width and height.
    configure(*control, QString::fromUtf8(def.text));
    if constexpr (std::is_same_v<Control, QLabel>)
        control->adjustSize();
    return control;
}

// clang-format off
const ControlDef kControls[] = {
//   name           field                          left  top  width height tab text                                         font colour        height
    {"Image1",      place<&TForm1::Image1>,       168,   8,  600, 400,  -1, ""},
    {"BitBtn1",     place<&TForm1::BitBtn1>,      888, 568,  109,  53,   0, "閉じる(&C)"},
    {"Button1",     place<&TForm1::Button1>,      908, 504,   89,  41,   1, "図形描画",                                 FontColor::Black},
    {"Edit1",       place<&TForm1::Edit1>,        280, 572,   57,  27,   2, "150",                                      FontColor::Blue},
    {"Label1",      place<&TForm1::Label1>,        12, 576,  245,  19,  -1, "被誘導領域（主線）の長さ（横）"},
    {"Label2",      place<&TForm1::Label2>,       344, 548,   45,  19,  -1, "pixels"},
    {"Edit2",       place<&TForm1::Edit2>,        280, 544,   57,  27,   3, "1",                                        FontColor::Black},
    {"Label4",      place<&TForm1::Label4>,       344, 576,   45,  19,  -1, "pixels"},
    {"Edit5",       place<&TForm1::Edit5>,        280, 636,   57,  27,   4, "0"},
    {"Edit6",       place<&TForm1::Edit6>,        280, 664,   57,  27,   5, "255"},
    {"Label10",     place<&TForm1::Label10>,      344, 640,  117,  19,  -1, "（0黒～255白）"},
    {"Label11",     place<&TForm1::Label11>,      344, 668,  117,  19,  -1, "（0黒～255白）"},
    {"Label3",      place<&TForm1::Label3>,        12, 548,  230,  19,  -1, "被誘導領域（主線）の幅（縦）"},
    {"Label8",      place<&TForm1::Label8>,        12, 640,  260,  19,  -1, "被誘導領域（主線）の枠の明るさ"},
    {"Label9",      place<&TForm1::Label9>,        12, 668,  260,  19,  -1, "被誘導領域（主線）の中の明るさ"},
    {"Edit7",       place<&TForm1::Edit7>,        280, 604,   57,  27,   6, "1"},
    {"Label12",     place<&TForm1::Label12>,       12, 608,  244,  19,  -1, "被誘導領域（主線）の枠の太さ"},
    {"Label13",     place<&TForm1::Label13>,      344, 608,   45,  19,  -1, "pixels"},
    {"Label14",     place<&TForm1::Label14>,      180, 456,   91,  19,  -1, "矢羽の太さ"},
    {"Edit8",       place<&TForm1::Edit8>,        280, 452,   57,  27,   7, "1"},
    {"Label15",     place<&TForm1::Label15>,      344, 456,   45,  19,  -1, "pixels"},
    {"Edit9",       place<&TForm1::Edit9>,        280, 420,   57,  27,   8, "0"},
    {"Label16",     place<&TForm1::Label16>,      168, 424,  107,  19,  -1, "矢羽の明るさ"},
    {"Label17",     place<&TForm1::Label17>,      344, 424,  117,  19,  -1, "（0黒～255白）"},
    {"Edit10",      place<&TForm1::Edit10>,       280, 480,   57,  27,   9, "50"},
    {"Label18",     place<&TForm1::Label18>,      180, 484,   91,  19,  -1, "矢羽の長さ"},
    {"Label19",     place<&TForm1::Label19>,      344, 484,   45,  19,  -1, "pixels"},
    {"Edit11",      place<&TForm1::Edit11>,       280, 512,   57,  27,  10, "30"},
    {"Label20",     place<&TForm1::Label20>,      180, 516,   95,  19,  -1, "矢羽の角度"},
    {"Label21",     place<&TForm1::Label21>,      344, 516,   19,  19,  -1, "度"},
    {"RadioGroup1", place<&TForm1::RadioGroup1>,  472, 596,  161,  89,  11, "テスト図形の種類\n2つ上下に\nブレンターノ型"},
    {"Edit12",      place<&TForm1::Edit12>,         4, 468,   57,  27,  12, "150"},
    {"Label22",     place<&TForm1::Label22>,        0, 444,  169,  19,  -1, "2つ上下の場合のgap"},
    {"SpinEdit1",   place<&TForm1::SpinEdit1>,    656, 456,   73,  37,  13, "150",                                      FontColor::Red,   -27},
    {"Label5",      place<&TForm1::Label5>,       516, 464,  129,  19,  -1, "外向図形の長さ"},
    {"Label23",     place<&TForm1::Label23>,       64, 472,   45,  19,  -1, "pixels"},
    {"Label25",     place<&TForm1::Label25>,      736, 464,   45,  19,  -1, "pixels"},
    {"Label26",     place<&TForm1::Label26>,       72,  32,   84,  19,  -1, "テスト刺激"},
    {"Label27",     place<&TForm1::Label27>,      896,  32,  108,  19,  -1, "比較刺激なし"},
    {"Button3",     place<&TForm1::Button3>,      680, 584,  157,  37,  14, "テスト刺激を保存"},
    {"Edit3",       place<&TForm1::Edit3>,        680, 644,  249,  27,  15, "c:\\stimulus.bmp"},
    {"Label28",     place<&TForm1::Label28>,      680, 624,  154,  19,  -1, "保存先とファイル名"},
    {"Label29",     place<&TForm1::Label29>,      444, 544,  205,  19,  -1, "外向図形の長さの初期値"},
    {"Edit4",       place<&TForm1::Edit4>,        656, 540,   57,  27,  16, "50",                                       FontColor::Blue},
    {"Edit13",      place<&TForm1::Edit13>,       732, 540,   57,  27,  17, "250",                                      FontColor::Blue},
    {"Label30",     place<&TForm1::Label30>,      716, 544,   15,  19,  -1, "と"},
    {"Label31",     place<&TForm1::Label31>,      796, 544,   45,  19,  -1, "pixels"},
    {"Label7",      place<&TForm1::Label7>,       532, 500,  212,  24,  -1, "矢印↑↓キーで調整",                         FontColor::Red,   -24},
    {"Label32",     place<&TForm1::Label32>,      680, 676,  251,  19,  -1, "データの保存機能はありません",              FontColor::Teal},
    {"Button2",     place<&TForm1::Button2>,      812, 384,  149,  61,  18, "次の試行",                                 FontColor::Window, -27},
    {"Label6",      place<&TForm1::Label6>,       784, 216,  214,  19,  -1, "外向図形の長さを調節して",                  FontColor::Red},
    {"Label24",     place<&TForm1::Label24>,      784, 244,  199,  19,  -1, "内向図形の見えの長さと",                    FontColor::Red},
    {"Label33",     place<&TForm1::Label33>,      784, 272,   92,  19,  -1, "等しくする。",                             FontColor::Red},
};
// clang-format on

QColor colorOf(FontColor color)
{
    switch (color) {
    case FontColor::Black:
        return QColor(0, 0, 0);
    case FontColor::Red:
        return QColor(255, 0, 0);
    case FontColor::Blue:
        return QColor(0, 0, 255);
    case FontColor::Teal:
        return QColor(0, 128, 128);
    case FontColor::Window:
        break;
    }
    // An invalid QColor, for Window; applyColor returns before asking for that one.
    return {};
}

void applyColor(QWidget& control, FontColor color)
{
    if (color == FontColor::Window)
        return;
    // Set for every text role: a label draws WindowText, an edit Text, a
    // button ButtonText; children of a compound control inherit the palette.
    QPalette palette = control.palette();
    // setColor without a colour group covers the active, inactive and disabled states, so the text
    // keeps its colour when the control is disabled.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colorOf(color));
    control.setPalette(palette);
}

/// The widgets that take the focus for a control: a radio group's items
/// (Tab enters at the selected one), else the control itself.
std::vector<QWidget*> tabStops(QWidget* control)
{
    // The cast gives null for other kinds of control, so the table needs no flag for groups. A
    // group without items would yield no stops and the chain would pass over it.
    if (auto* group = qobject_cast<RadioGroup*>(control))
        return {group->items().begin(), group->items().end()};
    return {control};
}

} // namespace

// To be called once per form: a second call would create another set of controls and point the
// fields at those.
void buildControls(TForm1& form)
{
    std::vector<std::pair<int, QWidget*>> tabbed;
    for (const ControlDef& def : kControls) {
        QWidget* control = def.place(form, def);
        applyColor(*control, def.color);
        // A row with tab -1 refuses the focus from a mouse click as well as from the Tab key.
        if (def.tab < 0)
            control->setFocusPolicy(Qt::NoFocus);
        else
            tabbed.emplace_back(def.tab, control);
    }
    // Has to follow the loop, which is what sets the BitBtn1 field.
    form.BitBtn1->setIcon(form.style()->standardIcon(QStyle::SP_DialogCloseButton));

    // Sorting by tab number frees the chain from the order of the rows. The numbers, 0 to 18, have
    // to stay distinct: equal ones would be ordered by pointer value.
    std::sort(tabbed.begin(), tabbed.end());
    // Links neighbours pairwise from first to last, as setTabOrder requires: each call places one
    // widget right after the previous one. Around RadioGroup1 (tab 11) the chain runs Edit11, item
    // 0, item 1, Edit12. The first stop has no predecessor and is only remembered.
    QWidget* previous = nullptr;
    for (const auto& [tab, control] : tabbed) {
        for (QWidget* stop : tabStops(control)) {
            if (previous)
                QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

} // namespace ml

/*
 * Builds the experiment window and compares it with a table of what its controls should be: place,
 * size, text, colour and font. The WindowDefinition fixture calls create() before each of its
 * tests, so they start with a finished form, while the WindowBuild test uses the plain fixture
 * because it must look at the application before the window exists. Table rows reach their widgets
 * by object name; other tests go through ControlId. Later tests cover what the table can't hold:
 * parts inside composite controls, overlap, locking and resizing. The last test tries the font
 * choice alone, on made-up family lists.
 */
#include "qt/widgets/image_view.h"
#include "qt/widgets/radio_group.h"
#include "qt/widgets/spin_arrow.h"
#include "qt/widgets/spin_edit.h"
#include "qt/window_font.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <optional>
#include <type_traits>

namespace ml {
namespace {

using test::WindowTest;

// Alpha is 0 here, while QColor::rgb() gives opaque values, so the marker can't be mistaken for a
// real colour. Black is 0xFF000000 and stays distinct from it.
constexpr QRgb kWindowText = 0; // marker: the system's window-text colour
constexpr QRgb clBlack = 0xFF000000;
constexpr QRgb clRed = 0xFFFF0000;
constexpr QRgb clBlue = 0xFF0000FF;
constexpr QRgb clTeal = 0xFF008080;

// Rows are filled by position, so a row that needs its own pixelSize must write the colour too:
// Button2 spells out kWindowText to reach its 27. Left and top count from the form's client area.
struct Control {
    const char* name;
    int left, top, width, height;
    const char* text; // caption or default text; nullptr: not a fixed text
    QRgb color = kWindowText;
    int pixelSize = 19;
};

// The window definition, control by control.
// clang-format off
const Control kControls[] = {
    {"Image1", 168, 8, 600, 400, nullptr},
    {"BitBtn1", 888, 568, 109, 53, "閉じる(&C)"},
    {"Button1", 908, 504, 89, 41, "図形描画", clBlack},
    {"Button2", 812, 384, 149, 61, "次の試行", kWindowText, 27},
    {"Button3", 680, 584, 157, 37, "テスト刺激を保存"},
    {"RadioGroup1", 472, 596, 161, 89, "テスト図形の種類"},
    {"SpinEdit1", 656, 456, 73, 37, nullptr, clRed, 27},
    {"Edit1", 280, 572, 57, 27, "150", clBlue},
    {"Edit2", 280, 544, 57, 27, "1", clBlack},
    {"Edit3", 680, 644, 249, 27, "c:\\stimulus.bmp"},
    {"Edit4", 656, 540, 57, 27, "50", clBlue},
    {"Edit5", 280, 636, 57, 27, "0"},
    {"Edit6", 280, 664, 57, 27, "255"},
    {"Edit7", 280, 604, 57, 27, "1"},
    {"Edit8", 280, 452, 57, 27, "1"},
    {"Edit9", 280, 420, 57, 27, "0"},
    {"Edit10", 280, 480, 57, 27, "50"},
    {"Edit11", 280, 512, 57, 27, "30"},
    {"Edit12", 4, 468, 57, 27, "150"},
    {"Edit13", 732, 540, 57, 27, "250", clBlue},
    {"Label1", 12, 576, 245, 19, "被誘導領域（主線）の長さ（横）"},
    {"Label2", 344, 548, 45, 19, "pixels"},
    {"Label3", 12, 548, 230, 19, "被誘導領域（主線）の幅（縦）"},
    {"Label4", 344, 576, 45, 19, "pixels"},
    {"Label5", 516, 464, 129, 19, "外向図形の長さ"},
    {"Label6", 784, 216, 214, 19, "外向図形の長さを調節して", clRed},
    {"Label7", 532, 500, 212, 24, "矢印↑↓キーで調整", clRed, 24},
    {"Label8", 12, 640, 260, 19, "被誘導領域（主線）の枠の明るさ"},
    {"Label9", 12, 668, 260, 19, "被誘導領域（主線）の中の明るさ"},
    {"Label10", 344, 640, 117, 19, "（0黒～255白）"},
    {"Label11", 344, 668, 117, 19, "（0黒～255白）"},
    {"Label12", 12, 608, 244, 19, "被誘導領域（主線）の枠の太さ"},
    {"Label13", 344, 608, 45, 19, "pixels"},
    {"Label14", 180, 456, 91, 19, "矢羽の太さ"},
    {"Label15", 344, 456, 45, 19, "pixels"},
    {"Label16", 168, 424, 107, 19, "矢羽の明るさ"},
    {"Label17", 344, 424, 117, 19, "（0黒～255白）"},
    {"Label18", 180, 484, 91, 19, "矢羽の長さ"},
    {"Label19", 344, 484, 45, 19, "pixels"},
    {"Label20", 180, 516, 95, 19, "矢羽の角度"},
    {"Label21", 344, 516, 19, 19, "度"},
    {"Label22", 0, 444, 169, 19, "2つ上下の場合のgap"},
    {"Label23", 64, 472, 45, 19, "pixels"},
    {"Label24", 784, 244, 199, 19, "内向図形の見えの長さと", clRed},
    {"Label25", 736, 464, 45, 19, "pixels"},
    {"Label26", 72, 32, 84, 19, "テスト刺激"},
    {"Label27", 896, 32, 108, 19, "比較刺激なし"},
    {"Label28", 680, 624, 154, 19, "保存先とファイル名"},
    {"Label29", 444, 544, 205, 19, "外向図形の長さの初期値"},
    {"Label30", 716, 544, 15, 19, "と"},
    {"Label31", 796, 544, 45, 19, "pixels"},
    {"Label32", 680, 676, 251, 19, "データの保存機能はありません", clTeal},
    {"Label33", 784, 272, 92, 19, "等しくする。", clRed},
};
// clang-format on

QString textOf(const QWidget* w)
{
    // The casts accept derived classes, so QAbstractButton serves push buttons and radio buttons
    // alike. A widget of no listed kind gives an empty string, which is why a row with a fixed
    // text fails if its control is of an unexpected class.
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->title();
    return {};
}

/// The palette role a control draws its text with.
QPalette::ColorRole textRole(const QWidget* w)
{
    // Reading the wrong role would compare a colour the control doesn't draw its text with. Line
    // edits use Text and buttons ButtonText; labels and group boxes fall through to WindowText.
    if (qobject_cast<const QLineEdit*>(w))
        return QPalette::Text;
    if (qobject_cast<const QAbstractButton*>(w))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

class WindowDefinition : public WindowTest {
protected:
    void SetUp() override { create(); }

    // Searches the whole tree below the form, not just its direct children, and returns nullptr
    // when no widget has that object name. Callers must check before using the result.
    QWidget* control(const char* name) const { return form->findChild<QWidget*>(QString::fromUtf8(name)); }
};

TEST_F(WindowDefinition, TheWindowHasItsCaptionPlaceAndClientSize)
{
    EXPECT_EQ(form->windowTitle(),
              QString::fromUtf8("基礎実験・ミュラー・リヤー錯視の測定（キャンセル法による調整法）"));
    // Offscreen windows have no frame: the client area starts at the frame's corner.
    EXPECT_EQ(form->geometry(), QRect(4, 13, 1008, 698));
    EXPECT_EQ(form->font().pixelSize(), 19);
    // The global pointer must refer to the very form the fixture owns, not to a second instance.
    EXPECT_EQ(Form1, form.get());
}

TEST_F(WindowDefinition, EveryControlHasItsPlaceTextColourAndFont)
{
    // Read from the form's own palette rather than written as a number, since the system colour
    // depends on the platform and theme the test runs under.
    const QRgb windowText = form->palette().color(QPalette::WindowText).rgb();
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        const QWidget* w = control(c.name);
        ASSERT_NE(w, nullptr);
        // pos() is relative to the parent, so the coordinates below only mean window positions if
        // the form itself is the parent.
        EXPECT_EQ(w->parentWidget(), form.get());
        EXPECT_EQ(w->pos(), QPoint(c.left, c.top));
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            // A label takes the size of its caption in the font at hand; the
            // definition's sizes are those in "ＭＳ Ｐゴシック". IPAPGothic
            // matches its Japanese advances to the pixel (measured 0 to 2 px),
            // but its Latin letters and digits run wider ("pixels" 51 px for
            // 45, "（0黒～255白）" 125 for 117) and its line height holds 2 px
            // of leading. (With the Noto fallback the widths run further off.)
            EXPECT_NEAR(label->width(), c.width, 8);
            EXPECT_NEAR(label->height(), c.height, 2);
        } else {
            EXPECT_EQ(w->size(), QSize(c.width, c.height));
        }
        // Image1 and SpinEdit1 have nullptr here, so their text isn't compared. An empty string
        // would instead demand an empty text.
        if (c.text) {
            EXPECT_EQ(textOf(w), QString::fromUtf8(c.text));
        }
        // Button3 leaves its colour out, so its ButtonText must equal the form's WindowText;
        // Button1 names clBlack and must match 0xFF000000 whatever the system colour is.
        const QRgb expectedColor = c.color == kWindowText ? windowText : c.color;
        EXPECT_EQ(w->palette().color(textRole(w)).rgb(), expectedColor);
        if (!qobject_cast<const ImageView*>(w)) {
            EXPECT_EQ(w->font().pixelSize(), c.pixelSize);
            EXPECT_EQ(w->font().family(), form->font().family());
        }
    }
    // Nothing but the definition's controls sits on the window.
    EXPECT_EQ(form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), std::size(kControls));
}

TEST_F(WindowDefinition, ALockedControlLooksLockedWhateverColourItsTextHas)
{
    // An experiment locks these: their text then takes the system's colour
    // for a control that takes no input, and their own colour again after.
    // clang-format off
    const struct {
        ControlId id;
        const char* name;
        QRgb color;
    } locked[] = {
        {ControlId::Edit1,   "Edit1",   clBlue},
        {ControlId::Edit2,   "Edit2",   clBlack},
        {ControlId::Button1, "Button1", clBlack},
    };
    // clang-format on
    for (const auto& c : locked) {
        SCOPED_TRACE(c.name);
        QWidget* w = form->widget(c.id);
        // Taken once, since the role depends on the widget's class and not on whether it is
        // enabled.
        const QPalette::ColorRole role = textRole(w);
        w->setEnabled(false); // as the window locks it
        // palette() switches to the Disabled colour group once the widget is disabled, so
        // color(role) reads the locked colour. The expected value comes from the application's
        // palette for this kind of widget, which the control's own colour doesn't touch.
        EXPECT_EQ(w->palette().color(role), QApplication::palette(w).color(QPalette::Disabled, role));
        // Without this, the check above would prove nothing on a system whose disabled colour
        // happened to equal the control's own.
        EXPECT_NE(w->palette().color(role).rgb(), c.color);
        w->setEnabled(true);
        EXPECT_EQ(w->palette().color(role).rgb(), c.color);
    }
}

TEST_F(WindowDefinition, EachIdFindsTheControlOfItsNameBuiltAsItsKindsClass)
{
    // Checked while compiling: decltype doesn't evaluate the call, so no form is needed, and a
    // wrong return type stops the build. That the widget really is of this class is checked at run
    // time below.
    static_assert(std::is_same_v<decltype(form->control<ControlId::Image1>()), ImageView*>);
    static_assert(std::is_same_v<decltype(form->control<ControlId::BitBtn1>()), QPushButton*>);
    static_assert(std::is_same_v<decltype(form->control<ControlId::Button2>()), QPushButton*>);
    static_assert(std::is_same_v<decltype(form->control<ControlId::Edit13>()), QLineEdit*>);
    static_assert(std::is_same_v<decltype(form->control<ControlId::Label33>()), QLabel*>);
    static_assert(std::is_same_v<decltype(form->control<ControlId::RadioGroup1>()), RadioGroup*>);
    static_assert(std::is_same_v<decltype(form->control<ControlId::SpinEdit1>()), SpinEdit*>);

    // Walks the program's own definitions rather than kControls, so a control added there is
    // checked here without another row.
    for (const ControlDefinition& def : controlDefinitions()) {
        SCOPED_TRACE(std::string(def.name));
        QWidget* w = form->widget(def.id);
        if (def.kind == ControlKind::SaveDialog) {
            EXPECT_EQ(w, nullptr) << "placed, never opened: nothing is built";
            continue;
        }
        ASSERT_NE(w, nullptr);
        // The length is passed along because the name is given as a pointer and a size; nothing
        // here relies on a terminating NUL.
        EXPECT_EQ(w->objectName(),
                  QString::fromUtf8(def.name.data(), static_cast<qsizetype>(def.name.size())));
        // The class the typed accessor casts to.
        const bool builtAsItsKind = [&] {
            // There is no default case, so a compiler that checks enum switches can point out a
            // kind added later. A kind that matches no case ends in false and fails the test.
            switch (def.kind) {
            case ControlKind::Image:
                return qobject_cast<ImageView*>(w) != nullptr;
            case ControlKind::CloseButton:
            case ControlKind::Button:
                return qobject_cast<QPushButton*>(w) != nullptr;
            case ControlKind::Edit:
                return qobject_cast<QLineEdit*>(w) != nullptr;
            case ControlKind::Label:
                return qobject_cast<QLabel*>(w) != nullptr;
            case ControlKind::RadioGroup:
                return qobject_cast<RadioGroup*>(w) != nullptr;
            case ControlKind::SpinEdit:
                return qobject_cast<SpinEdit*>(w) != nullptr;
            case ControlKind::SaveDialog:
                break;
            }
            return false;
        }();
        EXPECT_TRUE(builtAsItsKind) << w->metaObject()->className();
    }
}

TEST_F(WindowDefinition, NoTwoControlsOverlap)
{
    // Labels are left out: they size themselves to their captions.
    std::vector<const QWidget*> fixed;
    // Direct children share the form's coordinates, so their geometries can be compared as they
    // are. Radio items inside the group are not in this list and don't count as overlapping it.
    for (const QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<const QLabel*>(w))
            fixed.push_back(w);
    // Starting j at i + 1 takes each pair once and never a control with itself. Touching edges are
    // allowed: Edit2 covers rows 544 to 570 (544 + 27 - 1), so Edit1 at 572 is clear of it.
    for (std::size_t i = 0; i < fixed.size(); ++i)
        for (std::size_t j = i + 1; j < fixed.size(); ++j)
            EXPECT_FALSE(fixed[i]->geometry().intersects(fixed[j]->geometry()))
                << fixed[i]->objectName().toStdString() << " and " << fixed[j]->objectName().toStdString();
}

TEST_F(WindowDefinition, TheFigureTypeGroupOffersTwoItemsInOneColumnFirstSelected)
{
    const auto& items = form->control<ControlId::RadioGroup1>()->items();
    // Must stop the test on failure, because items[0] and items[1] are read right after.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QString::fromUtf8("2つ上下に"));
    EXPECT_EQ(items[1]->text(), QString::fromUtf8("ブレンターノ型"));
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_EQ(form->control<ControlId::RadioGroup1>()->itemIndex(), 0);
    // Equal x values make one column; the next check lets the second row start exactly where the
    // first ends, or lower.
    EXPECT_EQ(items[0]->x(), items[1]->x());
    EXPECT_GE(items[1]->y(), items[0]->y() + items[0]->height());
    // rect() starts at (0, 0) in the group's own coordinates, the same ones its items' geometries
    // use. geometry() would be offset by the group's place on the form.
    const QRect inside = form->control<ControlId::RadioGroup1>()->rect();
    for (const QRadioButton* item : items)
        EXPECT_TRUE(inside.contains(item->geometry()));
}

// The composite controls' parts where every front end puts them, in the
// window's client pixels: the figure types' rows, the length control's
// arrows beside its 58-pixel field.
TEST_F(WindowDefinition, TheCompositeControlsPartsStandAtTheFormLayersBoxes)
{
    const auto& items = form->control<ControlId::RadioGroup1>()->items();
    ASSERT_EQ(items.size(), 2);
    const SpinEdit* spin = form->control<ControlId::SpinEdit1>();
    // Adds up the offsets from the part to the form. The first row sits 8 right and 21 down in the
    // group at (472, 596), giving (480, 617). The arrows start at 656 + 58 = 714 and end at 729,
    // the control's right edge; their heights 18 + 19 fill its 37.
    const auto inWindow
        = [this](const QWidget* part) { return QRect(part->mapTo(form.get(), QPoint(0, 0)), part->size()); };
    // clang-format off
    const struct { const char* part; QRect shown, expected; } cases[] = {
        {"RadioGroup1.0",  inWindow(items[0]),          QRect(480, 617, 145, 32)},
        {"RadioGroup1.1",  inWindow(items[1]),          QRect(480, 649, 145, 32)},
        {"SpinEdit1.up",   inWindow(spin->upArrow()),   QRect(714, 456, 15, 18)},
        {"SpinEdit1.down", inWindow(spin->downArrow()), QRect(714, 474, 15, 19)},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, c.expected) << c.part;
    // The text stops where the arrows begin.
    EXPECT_EQ(spin->textMargins().right(), 15);
}

TEST_F(WindowDefinition, TheCloseButtonShowsTheCloseIconAndIsNoDefaultButton)
{
    EXPECT_FALSE(form->control<ControlId::BitBtn1>()->icon().isNull());
    // Searches at any depth, so a push button nested in another control would be held to the same
    // rule.
    for (const QPushButton* button : form->findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->isDefault());
    }
}

TEST_F(WindowDefinition, TheFontIsTheChosenJapaneseGothic)
{
    // Asks the same function with the families really installed, so the expected name follows the
    // machine. The order of preference is tested separately, with fixed lists.
    const QString family = windowFontFamily(QFontDatabase::families());
    EXPECT_EQ(form->font().family(), family);
    // The font database has the family itself, not a substitute.
    if (QFontDatabase::families().contains(family)) {
        // QFontInfo reports the font actually in use, while QFont only repeats the request. The
        // check is conditional because windowFontFamily() can name a family that isn't installed,
        // and a substitute is then expected.
        EXPECT_EQ(QFontInfo(form->font()).family(), family);
    }
}

using WindowBuild = WindowTest;

TEST_F(WindowBuild, LeavesTheApplicationsFontAsItFoundIt)
{
    // The line edits are built while the window's font stands in for it.
    const QFont before = QGuiApplication::font();
    // The font has to be read before this call. Under WindowDefinition the window would already be
    // built when the test body starts, and a changed font would pass as the original.
    create();
    const QFont after = QGuiApplication::font();
    EXPECT_TRUE(after == before) << after.toString().toStdString() << " was "
                                 << before.toString().toStdString();
    EXPECT_FALSE(form->font() == before) << "the window's font must differ for this to show anything";
}

TEST_F(WindowDefinition, EnlargingOrMaximisingMovesNothing)
{
    // The radio items are children of the group, not of the form, so they are added by hand to
    // catch a layout moving them inside it.
    QList<QWidget*> controls = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* item : form->control<ControlId::RadioGroup1>()->items())
        controls.push_back(item);
    // Recorded before the first show(), so a layout that only acts when the window appears is
    // caught too.
    std::map<const QWidget*, QRect> before;
    for (const QWidget* w : controls)
        before[w] = w->geometry();

    form->show();
    form->resize(1400, 1000);
    form->showMaximized();
    // Lets pending resize and window-state events be handled before the next change; a layout
    // reacting to them gets its chance to move something.
    QApplication::processEvents();
    form->showNormal();
    form->resize(300, 200); // smaller than the contents: they are cut off, not moved
    QApplication::processEvents();

    for (const QWidget* w : controls) {
        SCOPED_TRACE(w->objectName().toStdString());
        // at() throws for an unknown widget, where operator[] would quietly insert an empty
        // rectangle.
        EXPECT_EQ(w->geometry(), before.at(w));
    }
}

TEST(WindowFontFamily, PrefersThePlatformGothicThenItsMetricTwinThenNoto)
{
    struct Case {
        QStringList installed;
        const char* chosen;
    };
    // Preference decides, not the order of the installed list: in the third case IPAGothic comes
    // first but is passed over for IPAPGothic. With an empty list the Noto name is still returned,
    // so the result is never proof that the family is installed.
    const Case cases[] = {
        // clang-format off
        { { "DejaVu Sans", "ＭＳ Ｐゴシック", "IPAPGothic" }, "ＭＳ Ｐゴシック" },
        { { "MS PGothic", "IPAPGothic" }, "MS PGothic" },
        { { "IPAGothic", "IPAPGothic", "Noto Sans CJK JP" }, "IPAPGothic" },
        { { "IPAGothic", "Noto Sans CJK JP" }, "Noto Sans CJK JP" },
        { {}, "Noto Sans CJK JP" },
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(windowFontFamily(c.installed), QString::fromUtf8(c.chosen));
    }
}

} // namespace
} // namespace ml

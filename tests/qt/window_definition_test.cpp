#include "qt/widgets/image_view.h"
#include "qt/widgets/radio_group.h"
#include "qt/widgets/spin_edit.h"
#include "qt/window_fixture.h"
#include "qt/window_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <optional>

namespace ml {
namespace {

using test::WindowTest;

constexpr QRgb kWindowText = 0; // marker: the system's window-text colour
constexpr QRgb clBlack = 0xFF000000;
constexpr QRgb clRed = 0xFFFF0000;
constexpr QRgb clBlue = 0xFF0000FF;
constexpr QRgb clTeal = 0xFF008080;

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
    if (qobject_cast<const QLineEdit*>(w))
        return QPalette::Text;
    if (qobject_cast<const QAbstractButton*>(w))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

class WindowDefinition : public WindowTest {
protected:
    void SetUp() override { create(); }

    QWidget* control(const char* name) const { return form->findChild<QWidget*>(QString::fromUtf8(name)); }
};

TEST_F(WindowDefinition, TheWindowHasItsCaptionPlaceAndClientSize)
{
    EXPECT_EQ(form->windowTitle(),
              QString::fromUtf8("基礎実験・ミュラー・リヤー錯視の測定（キャンセル法による調整法）"));
    // Offscreen windows have no frame: the client area starts at the frame's corner.
    EXPECT_EQ(form->geometry(), QRect(4, 13, 1008, 698));
    EXPECT_EQ(form->font().pixelSize(), 19);
    EXPECT_EQ(Form1, form.get());
}

TEST_F(WindowDefinition, EveryControlHasItsPlaceTextColourAndFont)
{
    const QRgb windowText = form->palette().color(QPalette::WindowText).rgb();
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        const QWidget* w = control(c.name);
        ASSERT_NE(w, nullptr);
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
        if (c.text) {
            EXPECT_EQ(textOf(w), QString::fromUtf8(c.text));
        }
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

TEST_F(WindowDefinition, EachFieldHoldsTheControlOfItsName)
{
    const TForm1& f = *form;
    const std::pair<const QWidget*, const char*> fields[] = {
        // clang-format off
        { f.Image1, "Image1" }, { f.BitBtn1, "BitBtn1" }, { f.Button1, "Button1" }, { f.Button2, "Button2" },
        { f.Button3, "Button3" }, { f.RadioGroup1, "RadioGroup1" }, { f.SpinEdit1, "SpinEdit1" },
        { f.Edit1, "Edit1" }, { f.Edit2, "Edit2" }, { f.Edit3, "Edit3" }, { f.Edit4, "Edit4" },
        { f.Edit5, "Edit5" }, { f.Edit6, "Edit6" }, { f.Edit7, "Edit7" }, { f.Edit8, "Edit8" },
        { f.Edit9, "Edit9" }, { f.Edit10, "Edit10" }, { f.Edit11, "Edit11" }, { f.Edit12, "Edit12" },
        { f.Edit13, "Edit13" }, { f.Label1, "Label1" }, { f.Label2, "Label2" }, { f.Label3, "Label3" },
        { f.Label4, "Label4" }, { f.Label5, "Label5" }, { f.Label6, "Label6" }, { f.Label7, "Label7" },
        { f.Label8, "Label8" }, { f.Label9, "Label9" }, { f.Label10, "Label10" }, { f.Label11, "Label11" },
        { f.Label12, "Label12" }, { f.Label13, "Label13" }, { f.Label14, "Label14" }, { f.Label15, "Label15" },
        { f.Label16, "Label16" }, { f.Label17, "Label17" }, { f.Label18, "Label18" }, { f.Label19, "Label19" },
        { f.Label20, "Label20" }, { f.Label21, "Label21" }, { f.Label22, "Label22" }, { f.Label23, "Label23" },
        { f.Label24, "Label24" }, { f.Label25, "Label25" }, { f.Label26, "Label26" }, { f.Label27, "Label27" },
        { f.Label28, "Label28" }, { f.Label29, "Label29" }, { f.Label30, "Label30" }, { f.Label31, "Label31" },
        { f.Label32, "Label32" }, { f.Label33, "Label33" },
        // clang-format on
    };
    for (const auto& [field, name] : fields) {
        SCOPED_TRACE(name);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->objectName(), QString::fromUtf8(name));
    }
    EXPECT_EQ(f.SaveDialog1, nullptr) << "placed, never opened: nothing is built";
}

TEST_F(WindowDefinition, NoTwoControlsOverlap)
{
    // Labels are left out: they size themselves to their captions.
    std::vector<const QWidget*> fixed;
    for (const QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<const QLabel*>(w))
            fixed.push_back(w);
    for (std::size_t i = 0; i < fixed.size(); ++i)
        for (std::size_t j = i + 1; j < fixed.size(); ++j)
            EXPECT_FALSE(fixed[i]->geometry().intersects(fixed[j]->geometry()))
                << fixed[i]->objectName().toStdString() << " and " << fixed[j]->objectName().toStdString();
}

TEST_F(WindowDefinition, TheFigureTypeGroupOffersTwoItemsInOneColumnFirstSelected)
{
    const auto& items = form->RadioGroup1->items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QString::fromUtf8("2つ上下に"));
    EXPECT_EQ(items[1]->text(), QString::fromUtf8("ブレンターノ型"));
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_EQ(form->RadioGroup1->itemIndex(), 0);
    EXPECT_EQ(items[0]->x(), items[1]->x());
    EXPECT_GE(items[1]->y(), items[0]->y() + items[0]->height());
    const QRect inside = form->RadioGroup1->rect();
    for (const QRadioButton* item : items)
        EXPECT_TRUE(inside.contains(item->geometry()));
}

TEST_F(WindowDefinition, TheCloseButtonShowsTheCloseIconAndIsNoDefaultButton)
{
    EXPECT_FALSE(form->BitBtn1->icon().isNull());
    for (const QPushButton* button : form->findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->isDefault());
    }
}

TEST_F(WindowDefinition, TheFontIsTheChosenJapaneseGothic)
{
    const QString family = windowFontFamily(QFontDatabase::families());
    EXPECT_EQ(form->font().family(), family);
    // The font database has the family itself, not a substitute.
    if (QFontDatabase::families().contains(family)) {
        EXPECT_EQ(QFontInfo(form->font()).family(), family);
    }
}

TEST_F(WindowDefinition, EnlargingOrMaximisingMovesNothing)
{
    QList<QWidget*> controls = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* item : form->RadioGroup1->items())
        controls.push_back(item);
    std::map<const QWidget*, QRect> before;
    for (const QWidget* w : controls)
        before[w] = w->geometry();

    form->show();
    form->resize(1400, 1000);
    form->showMaximized();
    QApplication::processEvents();
    form->showNormal();
    form->resize(300, 200); // smaller than the contents: they are cut off, not moved
    QApplication::processEvents();

    for (const QWidget* w : controls) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->geometry(), before.at(w));
    }
}

TEST(WindowFontFamily, PrefersThePlatformGothicThenItsMetricTwinThenNoto)
{
    struct Case {
        QStringList installed;
        const char* chosen;
    };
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

/*
 * Presses the window's draw button and compares the picture with one drawn from a
 * TableSettingSource that holds the same settings. Settings a test does not set keep the source's
 * own values, so these have to agree with the window's starting fields, and the S a test puts in
 * has to match the trial that the queued coins started. The tests cover a normal draw, a refused
 * text with the recovery after it, and the wiring of each field.
 */
#include "qt/widgets/image_view.h"
#include "qt/widgets/radio_group.h"
#include "qt/widgets/spin_edit.h"
#include "support/fresh_draw.h"
#include "support/same_image.h"
#include "support/table_setting_source.h"
#include "support/window_fixture.h"

#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace ml {
namespace {

using test::drawOnNewPicture;
using test::sameImage;
using test::TableSettingSource;

class DrawButton : public test::WindowTest {
protected:
    void SetUp() override
    {
        create({0}); // the first trial starts at Edit4's 50
        showActive();
    }

    /// Replaces a field's text by typing, as the user would.
    static void type(QLineEdit* edit, const char* text)
    {
        // Selecting everything first makes the typed text replace the old one, not add to it.
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }

    const Bitmap& image() const { return form->control<ControlId::Image1>()->picture().bitmap(); }
};

TEST_F(DrawButton, DrawsTheStackedPairFromTheFieldsAsTheCoreDoes)
{
    type(form->control<ControlId::Edit2>(), "3");
    type(form->control<ControlId::Edit10>(), "40");
    type(form->control<ControlId::Edit12>(), "120");
    // Read before the click, as only the difference shows that one click makes exactly one pass.
    const int before = form->logic().drawPassCount();
    QTest::mouseClick(form->control<ControlId::Button1>(), Qt::LeftButton);

    TableSettingSource expected;
    expected.S = 50;
    expected.set(Setting::ShaftWidth, "3")
        .set(Setting::FinLength, "40")
        .set(Setting::Gap, "120");
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(expected)));
    // Guards the comparison above: two blank pictures would also be equal.
    EXPECT_FALSE(sameImage(image(), Bitmap(600, 400))) << "something is drawn";
    EXPECT_EQ(image().pixelFormat(), PixelFormat::Bit24);
    EXPECT_EQ(form->logic().drawPassCount(), before + 1);
    // A completed pass moves the focus to SpinEdit1; a refused text leaves it where it was, as the
    // next test shows.
    EXPECT_TRUE(test::focusWithin(QApplication::focusWidget(), form->control<ControlId::SpinEdit1>()));
    EXPECT_TRUE(reporter.messages.isEmpty());
    // What the view shows is the bitmap, pixel for pixel.
    EXPECT_EQ(form->control<ControlId::Image1>()->grab().toImage().convertToFormat(QImage::Format_RGB32),
              form->control<ControlId::Image1>()->toImage());
}

// The bad text costs one message and a blank 600 × 400 picture, and the focus stays in Edit10. The
// second half shows that nothing of the failure lasts: 45 in the same field draws normally and
// adds no message.
TEST_F(DrawButton, ABadTextReportsWhitensAndLeavesTheFocusThenTheWindowGoesOn)
{
    type(form->control<ControlId::Edit10>(), "abc");
    emit form->control<ControlId::Button1>()
        ->clicked(); // as the button delivers it, without taking the focus
    EXPECT_EQ(reporter.messages, QStringList{QString::fromUtf8("'abc' は整数ではありません")});
    EXPECT_TRUE(sameImage(image(), Bitmap(600, 400)));
    EXPECT_EQ(image().pixelFormat(), PixelFormat::Bit24) << "kept from the first trial";
    EXPECT_EQ(QApplication::focusWidget(), form->control<ControlId::Edit10>());
    EXPECT_EQ(form->control<ControlId::Image1>()->grab().toImage().convertToFormat(QImage::Format_RGB32),
              form->control<ControlId::Image1>()->toImage());

    type(form->control<ControlId::Edit10>(), "45");
    QTest::mouseClick(form->control<ControlId::Button1>(), Qt::LeftButton);
    TableSettingSource expected;
    expected.S = 50;
    expected.set(Setting::FinLength, "45");
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(expected)));
    EXPECT_TRUE(test::focusWithin(QApplication::focusWidget(), form->control<ControlId::SpinEdit1>()));
    EXPECT_EQ(reporter.messages.size(), 1);
}

// Ten fields under two figure types make 20 draws. Each draw changes one field only, so a field
// wired to another's setting shows up as a picture that differs from the expected one.
TEST_F(DrawButton, EachFieldFeedsItsOwnSetting)
{
    struct Case {
        QLineEdit* edit;
        Setting field;
        const char* text;
    };
    const Case cases[] = {
        // clang-format off
        { form->control<ControlId::Edit1>(), Setting::ShaftLength, "200" },
        { form->control<ControlId::Edit2>(), Setting::ShaftWidth, "5" },
        { form->control<ControlId::Edit5>(), Setting::FrameGray, "128" },
        { form->control<ControlId::Edit6>(), Setting::FillGray, "200" },
        { form->control<ControlId::Edit7>(), Setting::FrameWidth, "3" },
        { form->control<ControlId::Edit8>(), Setting::FinWidth, "2" },
        { form->control<ControlId::Edit9>(), Setting::FinGray, "90" },
        { form->control<ControlId::Edit10>(), Setting::FinLength, "30" },
        { form->control<ControlId::Edit11>(), Setting::FinAngle, "45" },
        { form->control<ControlId::Edit12>(), Setting::Gap, "180" },
        // clang-format on
    };
    for (const int figureType : {0, 1}) {
        // On the first pass type 0 is already selected, so no trial starts and S stays 50; on the
        // second the change to type 1 uses the coin and S becomes 250.
        queueCoins({1}); // a change of figure type starts a trial: 250
        form->control<ControlId::RadioGroup1>()->setItemIndex(figureType);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.edit->objectName().toStdString() + " " + std::to_string(figureType));
            const QString original = c.edit->text();
            c.edit->setText(QString::fromUtf8(c.text));
            emit form->control<ControlId::Button1>()->clicked();
            // Put back right after the draw, so that the next case starts from the original
            // fields.
            c.edit->setText(original);

            TableSettingSource expected;
            expected.S = figureType == 0 ? 50 : 250;
            expected.type = figureType;
            expected.set(c.field, c.text);
            EXPECT_TRUE(sameImage(image(), drawOnNewPicture(expected)));
        }
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

} // namespace
} // namespace ml

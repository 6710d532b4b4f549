/*
 * Saves the picture by typing a path into Edit3 and clicking Button3, then checks the file, the
 * reported messages and the focus. Each test starts from a shown, active window whose first trial
 * used coin 0. A save that works moves the focus to Button1, and the keyboard test goes on from
 * there.
 */
#include "support/window_fixture.h"

#include "qt/widgets/image_view.h"
#include "qt/widgets/spin_edit.h"

#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace ml {
namespace {

class SaveButton : public test::WindowTest {
protected:
    void SetUp() override
    {
        create({0});
        showActive();
    }
};

TEST_F(SaveButton, SavesToTheTypedPathThenFocusesTheDrawButton)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromUtf8("刺激.dat"));
    form->control<ControlId::Edit3>()->setText(path);
    QTest::mouseClick(form->control<ControlId::Button3>(), Qt::LeftButton);
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join('\n').toStdString();
    // A 24-bit BMP whatever the file's extension: 600 × 400 × 3 = 720000 bytes of pixels and 54 of
    // headers. A row of 1800 bytes is a multiple of 4 and needs no padding.
    EXPECT_EQ(QFileInfo(path).size(), 720054);
    EXPECT_EQ(QApplication::focusWidget(), form->control<ControlId::Button1>());
}

TEST_F(SaveButton, TheFileHoldsWhatTheImageShows)
{
    form->control<ControlId::Edit2>()->setText("4");
    form->control<ControlId::Edit6>()->setText("128");
    QTest::mouseClick(form->control<ControlId::Button1>(), Qt::LeftButton);
    const QTemporaryDir dir;
    const QString path = dir.filePath("shown.bmp");
    form->control<ControlId::Edit3>()->setText(path);
    QTest::mouseClick(form->control<ControlId::Button3>(), Qt::LeftButton);
    ASSERT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join('\n').toStdString();

    const QImage saved(path, "BMP");
    // Images of different formats never compare equal in Qt, so both sides are brought to RGB32.
    const QImage shown
        = form->control<ControlId::Image1>()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), QSize(600, 400));
    ASSERT_EQ(shown.size(), QSize(600, 400));
    EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == shown);
    // The picture is not blank: the figure's grey fill is in it.
    EXPECT_EQ(saved.pixel(300, 125) & 0xFFFFFF, 0x808080u);
}

TEST_F(SaveButton, AfterSavingEnterRedrawsAndTheArrowsLeaveTheLengthAlone)
{
    const QTemporaryDir dir;
    form->control<ControlId::Edit3>()->setText(dir.filePath("s.bmp"));
    QTest::mouseClick(form->control<ControlId::Button3>(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), form->control<ControlId::Button1>());

    const std::int32_t length = form->control<ControlId::SpinEdit1>()->value();
    // The length alone would not show that the keys were ignored: one step up and one down end
    // where they began, but would add two passes.
    const int passes = form->logic().drawPassCount();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(form->control<ControlId::SpinEdit1>()->value(), length);
    EXPECT_EQ(form->logic().drawPassCount(), passes);

    // Qt may move the focus off a button on an arrow key, so it is put back before Enter.
    form->control<ControlId::Button1>()->setFocus();
    QTest::keyClick(form->control<ControlId::Button1>(), Qt::Key_Return);
    EXPECT_EQ(form->logic().drawPassCount(), passes + 1);
    EXPECT_TRUE(test::focusWithin(QApplication::focusWidget(), form->control<ControlId::SpinEdit1>()));
}

TEST_F(SaveButton, APathThatCannotBeCreatedIsReportedAndTheFocusStays)
{
    form->control<ControlId::Edit3>()->setText("/no such folder/x.bmp");
    QTest::mouseClick(form->control<ControlId::Button3>(), Qt::LeftButton);
    EXPECT_EQ(reporter.messages,
              QStringList{QString::fromUtf8("ファイル /no such folder/x.bmp を作成できません")});
    // The click itself focused Button3; only a save that works moves on to Button1.
    EXPECT_EQ(QApplication::focusWidget(), form->control<ControlId::Button3>());
}

} // namespace
} // namespace ml

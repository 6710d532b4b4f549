/*
 * Clicks Button3 with a path in Edit3 and checks the outcome: a written file and the focus on
 * Button1, or one reported message and the focus left on Button3.
 */
#include "window_fixture.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace ml {
namespace {

class SaveButton : public test::WindowTest {
protected:
    void SetUp() override
    {
        create({ 0 });
        showActive();
    }
};

TEST_F(SaveButton, SavesToTheTypedPathThenFocusesTheDrawButton)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name is not ASCII, so the path's characters must survive the way to the file system.
    const QString path = dir.filePath(QString::fromUtf8("刺激.dat"));
    form->Edit3->setText(path);
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join('\n').toStdString();
    EXPECT_EQ(QFileInfo(path).size(), 720054);
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);
}

TEST_F(SaveButton, APathThatCannotBeCreatedIsReportedAndTheFocusStays)
{
    // The folder does not exist, so creating the file fails.
    form->Edit3->setText("/no such folder/x.bmp");
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_EQ(reporter.messages,
        QStringList { QString::fromUtf8("ファイル /no such folder/x.bmp を作成できません") });
    EXPECT_EQ(QApplication::focusWidget(), form->Button3);
}

} // namespace
} // namespace ml

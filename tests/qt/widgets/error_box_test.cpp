#include "qt/widgets/error_box.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QMessageBox>

namespace ml {
namespace {

TEST(ErrorBox, AppendsAPeriodWhenTheLastCharacterSortsAfterIt)
{
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        // clang-format off
        { "'abc' は整数ではありません", "'abc' は整数ではありません." },
        { "ストリームへの書き込みエラー", "ストリームへの書き込みエラー." }, { "done.", "done." },
        { "a-", "a-" }, // '-' sorts before '.'
        { "ok!", "ok!" }, { "a/", "a/." }, // '/' sorts after '.'
        { "x 1", "x 1." }, { "", "" }, { "😀", "😀." }, // the last code unit is a low surrogate
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(withClosingPeriod(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown));
    }
}

TEST(ErrorBox, IsAStopBoxWithOneOkButtonCaptionedWithTheProgramFileName)
{
    const auto box = makeErrorBox(QString::fromUtf8("'abc' は整数ではありません"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->windowTitle(), "qt_widgets_tests"); // this test program's file name
    EXPECT_EQ(box->text(), QString::fromUtf8("'abc' は整数ではありません."));
}

} // namespace
} // namespace ml

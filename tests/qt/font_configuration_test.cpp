// The font configuration is set once per process, before its QApplication:
// each start runs in a child process of its own, which is why this program
// has no shared Qt main.
#include "qt/font_configuration.h"

#include "qt/widgets/error_box.h"
#include "support/run_in_child.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace ml {
namespace {

using test::exitedWith;
using test::runInChild;

enum Ending { kSaved = 0, kNotSet = 3, kNotWritten = 4 };

std::vector<std::uint8_t> toBytes(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return {utf8.begin(), utf8.end()};
}

/// In a child: the window as it starts and an error box with Latin and
/// Japanese text (Qt's own font, not the window's), each saved whole as
/// `name`-window.png and `name`-box.png, and the families Qt lists as the
/// lines of `name`.txt; the font configuration set up first when `ours`.
int saveStart(bool ours, const std::string& name)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (ours && !loadFontConfiguration())
        return kNotSet;
    int argc = 1;
    char program[] = "font_configuration_test";
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);
    test::writeBytes(name + ".txt", toBytes(QFontDatabase::families().join('\n')));
    test::RecordingReporter reporter;
    TForm1 form([] { return std::make_unique<test::QueuedCoin>(std::make_shared<std::deque<int>>()); },
                reporter);
    form.show();
    const std::unique_ptr<QMessageBox> box
        = makeErrorBox(QString::fromUtf8("矢羽の長さ: 1〜300 (record.csv)"), &form);
    box->show();
    QApplication::processEvents();
    const bool written = form.grab().toImage().save(QString::fromStdString(name + "-window.png"))
        && box->grab().toImage().save(QString::fromStdString(name + "-box.png"));
    return written ? kSaved : kNotWritten;
}

TEST(FontConfiguration, EverythingQtDrawsAndListsIsAsWithTheLibrarysOwnStart)
{
    const test::TempFolder folder;
    const std::string library = folder / "library";
    const std::string ours = folder / "ours";
    ASSERT_EQ(runInChild([&] { return saveStart(false, library); }), exitedWith(kSaved));
    ASSERT_EQ(runInChild([&] { return saveStart(true, ours); }), exitedWith(kSaved));

    EXPECT_EQ(test::readText(ours + ".txt"), test::readText(library + ".txt"));
    for (const char* part : {"-window.png", "-box.png"}) {
        SCOPED_TRACE(part);
        const QImage expected(QString::fromStdString(library + part));
        const QImage actual(QString::fromStdString(ours + part));
        ASSERT_FALSE(expected.isNull());
        EXPECT_TRUE(actual == expected) << "the pixels changed with the font configuration";
    }
}

} // namespace
} // namespace ml

// The renderer's files against the window's: the window is driven as a user
// would after a fresh start (figure type, length, fields, draw, save), the
// renderer is run with the same settings, and the saved files must be equal
// byte for byte. The PNG is read back with Qt's reader, which shares no code
// with the renderer.
#include "renderer_process.h"
#include "support/window_fixture.h"

#include "qt/widgets/radio_group.h"
#include "qt/widgets/spin_edit.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

namespace ml {
namespace {

struct Setting {
    const char* option; // without the dashes
    const char* text;   // typed into the field as it stands
};

struct Case {
    const char* name;
    int firstTrialCoin; // 0: the first trial starts at 50, 1: at 250
    int figureType;
    std::int32_t length;
    std::vector<Setting> settings;
};

// clang-format off
const Case kCases[] = {
    {"defaults, first trial at 50",  0, 0, 150, {}},
    {"defaults, first trial at 250", 1, 0, 150, {}},
    {"Brentano form, wide pens",     0, 1, 200, {{"shaft-width", "6"}, {"frame-width", "3"}, {"fin-width", "5"},
                                                 {"fill-gray", "128"}, {"fin-gray", "64"}, {"frame-gray", "200"}}},
    {"thick stacked pair, $ + and spaces", 1, 0, 250, {{"shaft-width", "12"}, {"frame-width", "4"}, {"fin-width", "9"},
                                                 {"fin-angle", " 45"}, {"fin-length", "$50"}, {"gap", "+200"}}},
    {"negative stacked pair",        0, 0, -100, {{"shaft-length", "-50"}, {"gap", "-150"}, {"fin-angle", "-30"},
                                                 {"fin-length", "-40"}, {"shaft-width", "-3"}}},
    {"negative Brentano form",       1, 1, -60,  {{"fin-length", "-20"}, {"shaft-length", "-300"}, {"frame-width", "-2"},
                                                 {"fin-width", "-1"}}},
    {"fins and frame hidden",        1, 0, 150,  {{"fin-width", "0"}, {"frame-width", "0"}, {"shaft-width", "5"},
                                                 {"fill-gray", "0"}}},
    {"huge Brentano form",           0, 1, 2147483647, {{"shaft-length", "2147483647"}, {"shaft-width", "2147483647"},
                                                 {"frame-width", "1000"}, {"fin-gray", "300"}, {"fill-gray", "-1"},
                                                 {"gap", "-2147483648"}, {"fin-width", "40"}, {"fin-length", "2147483647"},
                                                 {"fin-angle", "89"}}},
    {"huge stacked pair",            1, 0, -2147483647-1, {{"shaft-length", "-2147483648"}, {"gap", "2147483647"},
                                                 {"fin-width", "2147483647"}, {"fin-length", "100"}, {"frame-width", "2147483647"},
                                                 {"frame-gray", "$FF"}}},
};

// Which edit each option types into, stated here rather than taken from the
// renderer, so that a wrong pairing there shows.
const std::pair<const char*, ControlId> kEdits[] = {
    {"shaft-length", ControlId::Edit1},  {"shaft-width", ControlId::Edit2},  {"frame-gray", ControlId::Edit5},
    {"fill-gray",    ControlId::Edit6},  {"frame-width", ControlId::Edit7},  {"fin-width",  ControlId::Edit8},
    {"fin-gray",     ControlId::Edit9},  {"fin-length",  ControlId::Edit10}, {"fin-angle",  ControlId::Edit11},
    {"gap",          ControlId::Edit12},
};
// clang-format on

QLineEdit* editFor(TForm1& form, const std::string& option)
{
    for (const auto& [name, edit] : kEdits)
        if (option == name)
            return qobject_cast<QLineEdit*>(form.widget(edit));
    ADD_FAILURE() << "no edit for " << option;
    return form.control<ControlId::Edit1>();
}

/// The chunk types of a PNG file in order, runs of IDAT as one; empty when the
/// signature is wrong. Also checks the header: 600 × 400, 8-bit RGB, not interlaced.
std::vector<std::string> pngChunks(const QByteArray& png)
{
    const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!png.startsWith(signature))
        return {};
    const auto u32 = [&png](qsizetype at) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(png[at])) << 24
            | static_cast<std::uint32_t>(static_cast<std::uint8_t>(png[at + 1])) << 16
            | static_cast<std::uint32_t>(static_cast<std::uint8_t>(png[at + 2])) << 8
            | static_cast<std::uint32_t>(static_cast<std::uint8_t>(png[at + 3]));
    };
    std::vector<std::string> chunks;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = u32(at);
        const std::string type = png.mid(at + 4, 4).toStdString();
        if (type == "IHDR") {
            EXPECT_EQ(length, 13u);
            EXPECT_EQ(u32(at + 8), 600u);
            EXPECT_EQ(u32(at + 12), 400u);
            EXPECT_EQ(png[at + 16], 8); // bits per sample
            EXPECT_EQ(png[at + 17], 2); // colour type: RGB
            EXPECT_EQ(png[at + 20], 0); // not interlaced
        }
        if (chunks.empty() || chunks.back() != type || type != "IDAT")
            chunks.push_back(type);
        at += 12 + static_cast<qsizetype>(length);
    }
    return chunks;
}

class WindowAndRenderer : public test::WindowTest {
protected:
    /// Drives the window from a fresh start and returns the file it saves.
    QByteArray windowFile(const Case& c, const QString& path)
    {
        // The second coin is for the trial a change of figure type starts.
        create({c.firstTrialCoin, c.firstTrialCoin});
        showActive();
        form->control<ControlId::RadioGroup1>()->setItemIndex(c.figureType);
        form->control<ControlId::SpinEdit1>()->setValue(c.length);
        for (const Setting& s : c.settings)
            editFor(*form, s.option)->setText(QString::fromUtf8(s.text));
        QTest::mouseClick(form->control<ControlId::Button1>(), Qt::LeftButton);
        form->control<ControlId::Edit3>()->setText(path);
        QTest::mouseClick(form->control<ControlId::Button3>(), Qt::LeftButton);
        EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join('\n').toStdString();
        return test::fileBytes(path);
    }

    static QStringList rendererArgs(const Case& c, const QString& output)
    {
        QStringList args{"--type", c.figureType == 1 ? "brentano" : "stacked", "--length",
                         QString::number(c.length)};
        for (const Setting& s : c.settings)
            args << QString("--") + s.option << QString::fromUtf8(s.text);
        return args << "-o" << output;
    }
};

TEST_F(WindowAndRenderer, SaveTheSameImageForTheSameSettings)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QByteArray saved = windowFile(c, dir.filePath("window.bmp"));
        ASSERT_EQ(saved.size(), 720054);

        const test::RendererRun bmp = test::runRenderer(rendererArgs(c, dir.filePath("renderer.bmp")));
        EXPECT_EQ(bmp.status, 0) << bmp.err.toStdString();
        EXPECT_TRUE(bmp.err.isEmpty()) << bmp.err.toStdString();
        EXPECT_TRUE(test::fileBytes(dir.filePath("renderer.bmp")) == saved);

        const test::RendererRun png = test::runRenderer(rendererArgs(c, dir.filePath("renderer.Png")));
        EXPECT_EQ(png.status, 0) << png.err.toStdString();
        const QByteArray pngBytes = test::fileBytes(dir.filePath("renderer.Png"));
        EXPECT_EQ(pngChunks(pngBytes), (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
        const QImage decoded = QImage::fromData(pngBytes, "PNG");
        const QImage expected = QImage::fromData(saved, "BMP");
        ASSERT_EQ(decoded.size(), QSize(600, 400));
        EXPECT_TRUE(decoded.convertToFormat(QImage::Format_RGB32)
                    == expected.convertToFormat(QImage::Format_RGB32));
    }
}

} // namespace
} // namespace ml

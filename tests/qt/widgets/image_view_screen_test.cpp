// The image view on a real X screen at the scales desktops set: the screen's
// pixels where the image sits must be exactly the bitmap enlarged k times by
// nearest neighbour. Each scale needs its own process (Qt reads the scale once,
// at start), so the test runs this program again as a child per row; the child
// shows the view, grabs the screen and compares.
#include "qt/widgets/image_view.h"
#include "qt/widgets/screen_factors.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace ml {
namespace {

constexpr int kWidth = 61; // odd, so that centring meets half pixels
constexpr int kHeight = 41;
const char* programPath = nullptr;

/// Neighbouring pixels always differ, so a pixel shown one device pixel too
/// wide or too narrow anywhere breaks the match.
void drawSample(Bitmap& bitmap)
{
    static constexpr Rgb kColours[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00A000, 0x2040FF};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            bitmap.setPixel(x, y, kColours[(x * 2 + y * 3) % 5]);
}

QImage enlarged(const Bitmap& bitmap, int k)
{
    QImage image(kWidth * k, kHeight * k, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xFF000000u | bitmap.pixel(x / k, y / k));
    return image;
}

bool showsAt(const QImage& screen, const QImage& expected, QPoint corner)
{
    if (!screen.rect().contains(QRect(corner, expected.size())))
        return false;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(screen.constScanLine(corner.y() + y)) + corner.x();
        if (std::memcmp(shown, expected.constScanLine(y), expected.width() * sizeof(QRgb)) != 0)
            return false;
    }
    return true;
}

/// The child: prints the ratio and block it met and exits with 0 when the
/// screen shows the enlargement, centred in the view's box within a pixel.
int showAndCompare(char* program)
{
    useWholeDisplayScale();
    int argc = 1;
    char* argv[] = {program, nullptr};
    QApplication app(argc, argv);

    QWidget window;
    window.setGeometry(9, 11, kWidth + 2 * 13, kHeight + 2 * 7);
    ImageView view(kWidth, kHeight, &window);
    view.move(13, 7); // odd offsets: the box starts half-way into a pixel at 1.5
    drawSample(view.picture().bitmap());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("the window was never exposed\n");
        return 2;
    }
    const qreal ratio = view.devicePixelRatioF();
    const int k = ImageView::pixelBlock(ratio);
    std::printf("ratio %g block %d\n", ratio, k);

    const QImage expected = enlarged(view.picture().bitmap(), k);
    const QPointF ideal = QPointF(view.mapToGlobal(QPoint(0, 0))) * ratio
        + QPointF(kWidth * (ratio - k), kHeight * (ratio - k)) / 2;
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents();
        const QImage screen
            = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint corner(qRound(ideal.x()) + dx, qRound(ideal.y()) + dy);
                if (showsAt(screen, expected, corner))
                    return 0;
            }
        QTest::qWait(50);
    } while (clock.elapsed() < 8000);
    std::printf("the screen never showed the enlarged image near (%g, %g)\n", ideal.x(), ideal.y());
    return 1;
}

struct ScreenCase {
    const char* variable;
    const char* value;
    const char* met; // what the child reports
};

TEST(ImageViewOnScreen, EveryDesktopScaleShowsWholePixelBlocks)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs an X display";
    // A desktop's screen scale is rounded to a whole number; a scale forced on
    // the program reaches the view, which keeps to whole blocks anyway.
    // clang-format off
    const ScreenCase cases[] = {
        {"QT_SCREEN_SCALE_FACTORS", "1",    "ratio 1 block 1"},
        {"QT_SCREEN_SCALE_FACTORS", "1.25", "ratio 1 block 1"},
        {"QT_SCREEN_SCALE_FACTORS", "1.5",  "ratio 2 block 2"},
        {"QT_SCREEN_SCALE_FACTORS", "2",    "ratio 2 block 2"},
        {"QT_SCREEN_SCALE_FACTORS", "3",    "ratio 3 block 3"},
        {"QT_SCALE_FACTOR",         "1.25", "ratio 1.25 block 1"},
        {"QT_SCALE_FACTOR",         "1.5",  "ratio 1.5 block 1"},
        {"QT_SCALE_FACTOR",         "2",    "ratio 2 block 2"},
        {"QT_SCALE_FACTOR",         "3",    "ratio 3 block 3"},
    };
    // clang-format on
    // All children at once: each waits mostly for its window.
    std::vector<std::unique_ptr<QProcess>> children;
    for (const ScreenCase& c : cases) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("QT_SCREEN_SCALE_FACTORS");
        environment.remove("QT_SCALE_FACTOR");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert(c.variable, c.value);
        child->setProcessEnvironment(environment);
        child->start(programPath, {"--show"});
        children.push_back(std::move(child));
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << cases[i].variable << "=" << cases[i].value);
        QProcess& child = *children[i];
        ASSERT_TRUE(child.waitForFinished(30000));
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        EXPECT_TRUE(output.startsWith(QString(cases[i].met) + '\n'))
            << output.toStdString() << child.readAllStandardError().toStdString();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    }
}

} // namespace
} // namespace ml

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--show") == 0)
        return ml::showAndCompare(argv[0]);
    ml::programPath = argv[0];
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

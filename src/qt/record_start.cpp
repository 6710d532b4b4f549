#include "qt/record_start.h"

#include "form/version_text.h"
#include "qt/widgets/error_box.h"
#include "qt/widgets/image_view.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include <optional>
#include <xcb/xcb.h>

namespace ml {

RecordHost qtRecordHost(ErrorReporter& reporter)
{
    return {programVersion(), "linux",
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
            [&reporter](const std::string& message) { reporter.report(QString::fromStdString(message)); }};
}

namespace {

/// The X server's own size of its screen, in device pixels, when the program
/// runs on X and the desktop has one screen (then the root window is that
/// screen); nothing under Wayland or with several screens.
std::optional<QSize> x11SingleScreenSize()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || QGuiApplication::screens().size() != 1)
        return std::nullopt;
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(x11->connection())).data;
    if (root == nullptr)
        return std::nullopt;
    return QSize(root->width_in_pixels, root->height_in_pixels);
}

} // namespace

DisplayInfo screenDisplay(const QWidget& window, bool oneToOne)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return {};
    // The factor the image is shown at is the image view's whole pixel block:
    // a ratio forced past the whole one (QT_SCALE_FACTOR=1.5) still shows it
    // 1 : 1.
    const qreal ratio = screen->devicePixelRatio();
    const int block = oneToOne ? 1 : ImageView::pixelBlock(ratio);
    // Qt gives the screen's size only in its own units, rounded: at a
    // fractional ratio the size in device pixels is then not certain to the
    // pixel (1024 / 1.5 → 683 → 1024.5). The X server tells it exactly; where
    // it cannot (Wayland, several screens), the product rounded to the
    // nearest pixel is the best reading.
    if (const std::optional<QSize> exact = x11SingleScreenSize())
        return {block, exact->width(), exact->height()};
    const QSize size = screen->geometry().size();
    return {block, qRound(size.width() * ratio), qRound(size.height() * ratio)};
}

} // namespace ml

#include "qt/record_start.h"

#include "form/version_text.h"
#include "qt/widgets/error_box.h"
#include "qt/widgets/image_view.h"

#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

namespace ml {

RecordHost qtRecordHost(ErrorReporter& reporter)
{
    return {programVersion(), "linux",
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
            [&reporter](const std::string& message) { reporter.report(QString::fromStdString(message)); }};
}

DisplayInfo screenDisplay(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return {};
    // The factor the image is shown at is the image view's whole pixel block:
    // a ratio forced past the whole one (QT_SCALE_FACTOR=1.5) still shows it
    // 1 : 1. The screen's size in device pixels is its logical size times
    // the ratio itself; Qt rounds the logical size, so at a fractional ratio
    // the product is rounded back to the nearest whole pixel.
    const qreal ratio = screen->devicePixelRatio();
    const QSize size = screen->geometry().size();
    return {ImageView::pixelBlock(ratio), qRound(size.width() * ratio), qRound(size.height() * ratio)};
}

} // namespace ml

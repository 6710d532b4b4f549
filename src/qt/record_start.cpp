#include "qt/record_start.h"

#include "form/version_text.h"
#include "qt/widgets/error_box.h"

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
    // The window runs at a whole factor (useWholeDisplayScale): the ratio is
    // that factor, and the screen's size in device pixels is its logical size
    // times it.
    const qreal ratio = screen->devicePixelRatio();
    const int factor = ratio < 1 ? 1 : static_cast<int>(ratio + 0.5);
    const QSize size = screen->geometry().size() * factor;
    return {factor, size.width(), size.height()};
}

} // namespace ml

#include "qt/first_frame_end.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>

namespace ml {
namespace {

/// Sees the widget's first paint and queues the end: it comes once the update
/// that painted the widget, flush included, is over.
class FirstPaintEnd final : public QObject {
public:
    FirstPaintEnd(bool now, QObject* parent)
        : QObject(parent)
        , now_(now)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [now = now_] {
                    if (now)
                        std::_Exit(0);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool now_;
};

} // namespace

void endAfterFirstFrameIfAsked(QWidget& shown)
{
    const QByteArray how = qgetenv(kEndAfterFirstFrameVariable);
    if (how == "now" || how == "quit")
        shown.installEventFilter(new FirstPaintEnd(how == "now", &shown));
}

} // namespace ml

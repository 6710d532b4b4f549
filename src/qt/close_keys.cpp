/*
 * Turns a press of C, bare or with Shift, into a click of the close button and consumes the key,
 * so the focused widget never receives it.
 */
#include "qt/close_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace ml {

CloseKeyFilter::CloseKeyFilter(QAbstractButton& closeButton, QObject* parent)
    : QObject(parent)
    , closeButton_(closeButton)
{
}

bool CloseKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+C keeps a modifier here, fails the test below and goes on.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_C && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
            closeButton_.click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ml

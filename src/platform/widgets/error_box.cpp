/*
 * Shows an error message in a modal critical box titled with the application's name.
 */
#include "platform/widgets/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace ml {

QString withClosingPeriod(const QString& message)
{
    // Compares character codes: "failed" gains a period, while a final '.', '!' or ')' is not
    // above '.' and stays as it is.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

std::unique_ptr<QMessageBox> makeErrorBox(const QString& message, QWidget* parent)
{
    return std::make_unique<QMessageBox>(QMessageBox::Critical, QCoreApplication::applicationName(),
                                         withClosingPeriod(message), QMessageBox::Ok, parent);
}

void MessageBoxReporter::report(const QString& message)
{
    makeErrorBox(message)->exec();
}

} // namespace ml

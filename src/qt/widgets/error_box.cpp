/*
 * Builds the message boxes and runs them for the reporters, which only choose the kind of box and
 * its parent. exec() returns once the box is dismissed, and the box is destroyed right after.
 * Errors get a closing period, notices do not.
 */
#include "qt/widgets/error_box.h"

#include "form/error_text.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <string_view>

namespace ml {

QString withClosingPeriod(const QString& message)
{
    // The view stays valid because the temporary string lives until the whole expression ends.
    return QString::fromStdString(withClosingPeriod(std::string_view(message.toStdString())));
}

std::unique_ptr<QMessageBox> makeErrorBox(const QString& message, QWidget* parent)
{
    return std::make_unique<QMessageBox>(QMessageBox::Critical, QCoreApplication::applicationName(),
                                         withClosingPeriod(message), QMessageBox::Ok, parent);
}

std::unique_ptr<QMessageBox> makeNoticeBox(const QString& message, QWidget* parent)
{
    return std::make_unique<QMessageBox>(QMessageBox::Information, QCoreApplication::applicationName(),
                                         message, QMessageBox::Ok, parent);
}

void ErrorReporter::inform(const QString& message)
{
    makeNoticeBox(message)->exec();
}

void MessageBoxReporter::report(const QString& message)
{
    makeErrorBox(message, owner_)->exec();
}

void MessageBoxReporter::inform(const QString& message)
{
    makeNoticeBox(message, owner_)->exec();
}

} // namespace ml

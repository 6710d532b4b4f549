#pragma once

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace ml {

/// The message as the error box shows it (the rule of form/error_text.h):
/// "abc" → "abc.", "abc." → "abc.", "a-" → "a-", "は" → "は.".
QString withClosingPeriod(const QString& message);

/// Where the window reports a failure that stopped a handler. Production shows
/// an error box; tests record the message.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    /// message: the exception's own text, without the closing period.
    virtual void report(const QString& message) = 0;
    /// Shows a message that is no failure (an experiment's end) in an
    /// information box, as it stands, and returns when it is dismissed.
    virtual void inform(const QString& message);
};

/// The error box for a message: stop icon, one OK button, captioned with the
/// application's name (the program file's name), text with its closing period.
std::unique_ptr<QMessageBox> makeErrorBox(const QString& message, QWidget* parent = nullptr);

/// The information box: information icon, one OK button, the same caption,
/// the text as it stands.
std::unique_ptr<QMessageBox> makeNoticeBox(const QString& message, QWidget* parent = nullptr);

/// Shows each report in a modal error box and returns when it is dismissed.
class MessageBoxReporter final : public ErrorReporter {
public:
    void report(const QString& message) override;
    void inform(const QString& message) override;
    /// The window the boxes belong to from now on (none: boxes of their
    /// own), which they show over: a full-screen window's boxes must not
    /// open behind it.
    void setOwner(QWidget* owner) noexcept { owner_ = owner; }

private:
    QWidget* owner_ = nullptr;
};

} // namespace ml

/*
 * Shows the form's picture and two text lines on a white surface and turns key presses into steps
 * of the form's logic. The form's signals drive the display: imageRefreshed schedules a repaint
 * that reads the bitmap anew, and participantLinesChanged renews the label texts. layout() is the
 * one source of positions, in device pixels, for both paintEvent and placeLines, which keeps image
 * and lines in step. The logic's answer to a key decides whether the screen stays, asks first or
 * closes.
 */
#include "qt/participant_screen.h"

#include "form/experiment_mode.h"
#include "form/form_definition.h"
#include "qt/main_window.h"
#include "qt/widgets/image_view.h"
#include "qt/window_font.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QtMath>

#include <optional>

namespace ml {
namespace {

std::optional<ParticipantKey> participantKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Up:
        return ParticipantKey::Up;
    case Qt::Key_Down:
        return ParticipantKey::Down;
    case Qt::Key_Space:
        return ParticipantKey::Space;
    // The main Enter key and the keypad's count as one.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ParticipantKey::Enter;
    case Qt::Key_Escape:
        return ParticipantKey::Escape;
    default:
        return std::nullopt;
    }
}

QLabel* makeLine(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    line->setFocusPolicy(Qt::NoFocus);
    return line;
}

} // namespace

ParticipantScreen::ParticipantScreen(TForm1& form, QWidget* parent)
    : QWidget(parent)
    , form_(form)
    , instruction_(makeLine(this))
    , progress_(makeLine(this))
{
    // The window's caption, though no frame shows it: the task list and the
    // test drivers know the program's window by it.
    setWindowTitle(form.windowTitle());
    setWindowFlag(Qt::FramelessWindowHint);
    setFont(windowFont(-kFormDefinition.fontHeight));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(false);
    // This promises Qt that paintEvent covers every pixel, so the white fill there has to stay:
    // without it, old contents could remain around the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Nothing to point at: the participant answers with keys.
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);

    // update() only schedules a paint, so several refreshes in a row can end in one.
    connect(&form, &TForm1::imageRefreshed, this, [this] { update(); });
    connect(&form, &TForm1::participantLinesChanged, this, &ParticipantScreen::showLines);
    // Lines the form set before these connections reached no slot here, so they are fetched once.
    showLines();
}

ParticipantLayout ParticipantScreen::layout() const
{
    // Widget units times the ratio give device pixels: at 1.5, a width of 1280 becomes 1920. The
    // line height rounds up so that the text is not cut.
    const qreal ratio = devicePixelRatioF();
    const Bitmap& image = form_.control<ControlId::Image1>()->picture().bitmap();
    return participantLayout(qRound(width() * ratio), qRound(height() * ratio), image.width(), image.height(),
                             qCeil(fontMetrics().height() * ratio));
}

void ParticipantScreen::showLines()
{
    instruction_->setText(form_.participantInstruction());
    progress_->setText(form_.participantProgress());
}

void ParticipantScreen::placeLines()
{
    // The lines' boxes span the screen, their text centred in them; the
    // layout's device pixels become the widget's own units here (a line's
    // text needs no whole-pixel place, the image does).
    const qreal ratio = devicePixelRatioF();
    const ParticipantLayout parts = layout();
    const auto place = [&](QLabel* line, std::int32_t top) {
        // The top rounds down and the bottom up, so the box covers its whole device range: with
        // ratio 1.5, top 100 and line height 25, y is 66 and the height 84 - 66 = 18.
        const int y = qFloor(top / ratio);
        line->setGeometry(0, y, width(), qCeil((top + parts.lineHeight) / ratio) - y);
    };
    place(instruction_, parts.instructionTop);
    place(progress_, parts.progressTop);
}

void ParticipantScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeLines();
}

void ParticipantScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // In device pixels, one per image pixel: the window's own view enlarges
    // the image with the display, the participant screen never does.
    const Bitmap& bitmap = form_.control<ControlId::Image1>()->picture().bitmap();
    // The QImage borrows the bitmap's pixels without copying them, so it must not outlive this
    // paint. Each row is width * 4 bytes, with no padding.
    const QImage frame(reinterpret_cast<const uchar*>(bitmap.pixels().data()), bitmap.width(),
                       bitmap.height(), bitmap.width() * 4, QImage::Format_RGB32);
    const ParticipantLayout parts = layout();
    const QTransform toDevice = painter.deviceTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The inverse cancels the painter's own scaling, leaving one image pixel per device pixel,
    // moved to imageLeft, imageTop. toDevice has to be read before this call, as it would
    // otherwise include the new transform.
    painter.setWorldTransform(QTransform::fromTranslate(parts.imageLeft, parts.imageTop)
                              * toDevice.inverted());
    painter.drawImage(QPoint(0, 0), frame);
}

void ParticipantScreen::keyReleaseEvent(QKeyEvent* event)
{
    repeat_.released(*event);
    QWidget::keyReleaseEvent(event);
}

void ParticipantScreen::keyPressEvent(QKeyEvent* event)
{
    const std::optional<ParticipantKey> key = participantKey(*event);
    // Unmapped keys keep Qt's default handling; mapped ones are accepted and go no further.
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    switch (pressParticipantKey(form_.logic(), *key, repeat_.isRepeat(*event))) {
    case ParticipantAction::None:
        return;
    case ParticipantAction::AskToStop:
        if (askToStop())
            close();
        return;
    case ParticipantAction::Close:
        close();
        return;
    }
}

bool ParticipantScreen::askToStop()
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    QString::fromUtf8(kStopExperimentQuestion.data(),
                                      static_cast<qsizetype>(kStopExperimentQuestion.size())),
                    QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(QStringLiteral("はい"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("いいえ"), QMessageBox::NoRole);
    // A participant's stray Enter must not end the session.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // With buttons of its own, exec() returns no standard code, so the clicked button is compared
    // instead.
    return box.clickedButton() == yes;
}

} // namespace ml

#pragma once

#include "form/participant_screen.h"
#include "qt/widgets/key_repeat.h"

#include <QWidget>

class QLabel;

namespace ml {

class TForm1;

/// The participant screen on Qt (--full-screen): a frameless window over the
/// whole screen, white, with the window's stimulus alone in its middle at one
/// image pixel per device pixel, whatever the display's scale, and the
/// instruction and progress lines under it (form/participant_screen.h places
/// them and takes the keys). The window behind it runs the logic and is never
/// shown: its fields are what the record reads.
class ParticipantScreen : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ParticipantScreen)
public:
    /// form must outlive the screen.
    explicit ParticipantScreen(TForm1& form, QWidget* parent = nullptr);

    /// Where the parts are now, in device pixels.
    ParticipantLayout layout() const;

    /// Asks kStopExperimentQuestion in a はい/いいえ box (いいえ the default and
    /// Esc's); true on はい.
    bool askToStop();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showLines();
    void placeLines();

    TForm1& form_;
    QLabel* instruction_ = nullptr;
    QLabel* progress_ = nullptr;
    KeyRepeat repeat_;
};

} // namespace ml

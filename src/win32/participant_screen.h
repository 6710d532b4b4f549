#pragma once

#include "form/participant_screen.h"
#include "record/trial_recorder.h"
#include "win32/image_view.h"
#include "win32/win_gui.h"

namespace ml::win {

class MainWindow;

/// The participant screen on Windows (--full-screen): a popup over the whole
/// monitor, white, with the window's stimulus alone in its middle at one
/// image pixel per device pixel, whatever the display's scale, and the
/// instruction and progress lines under it (form/participant_screen.h places
/// them and takes the keys). The main window behind it runs the logic and is
/// never shown; it owns the screen, so that either going ends both.
class ParticipantScreen final : public Wnd {
public:
    /// window must outlive the screen.
    explicit ParticipantScreen(MainWindow& window) noexcept
        : window_(window)
    {
    }
    ParticipantScreen(const ParticipantScreen&) = delete;
    ParticipantScreen& operator=(const ParticipantScreen&) = delete;
    ~ParticipantScreen() override;

    /// Creates the screen over the monitor the window is on and shows it
    /// with the keyboard focus; false when Windows refuses a window.
    bool create();
    /// The window's picture has changed.
    void refreshImage();
    /// The window's participant lines have changed.
    void showLines();
    /// The display the stimulus is shown on: one to one, the monitor's size.
    DisplayInfo display() const;

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void onKey(WPARAM key, LPARAM flags);

    MainWindow& window_;
    ImageView image_;
    Wnd instruction_;
    Wnd progress_;
    HFONT font_ = nullptr;
};

} // namespace ml::win

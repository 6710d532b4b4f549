#pragma once

#include "platform/canvas/picture.h"
#include "win32/image_view.h"
#include "win32/win_gui.h"

namespace ml::win {

/// The main window: the top-level window at its fixed place, scaled by a
/// whole factor for the display, with the stimulus area.
class MainWindow final : public Wnd {
public:
    /// Creates the window and its controls, hidden. False when Windows refuses.
    bool create();

    /// Dispatches messages, with dialog-style keyboard navigation, until the
    /// window is closed; returns the program's exit code.
    int runMessageLoop();

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    /// Places the window and its controls for the display's scale factor.
    void applyScale(int scale);

    int scale_ = 1;
    Picture picture_{600, 400};
    ImageView image_;
};

} // namespace ml::win

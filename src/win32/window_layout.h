#pragma once

#include "win32/window_controls.h"

#include <windows.h>

#include <map>

namespace ml {
class Bitmap;
}

namespace ml::win {

/// The main window's places and fonts at a display scale: the client area,
/// every control and the stimulus enlarged by one whole factor, the texts in
/// the window's face at that factor. Owns the fonts the controls are given.
class WindowLayout {
public:
    /// The frame style the window was made with, which its outer size depends on.
    explicit WindowLayout(DWORD frameStyle) noexcept
        : frameStyle_(frameStyle)
    {
    }
    WindowLayout(const WindowLayout&) = delete;
    WindowLayout& operator=(const WindowLayout&) = delete;
    ~WindowLayout();

    /// Sizes window, places its controls and gives them their fonts for the
    /// whole factor scale (at least 1), and shows stimulus at it; the fonts of
    /// an earlier scale are released.
    void apply(HWND window, WindowControls& controls, const Bitmap& stimulus, int scale);

private:
    /// The window's face at a defined height, enlarged by scale_.
    HFONT font(int height);

    DWORD frameStyle_;
    int scale_ = 1;
    std::map<int, HFONT> fonts_; // by scaled height
    std::map<int, HFONT> staleFonts_;
};

} // namespace ml::win

#pragma once

#include "win32/win_gui.h"

namespace ml {
class Bitmap;
}

namespace ml::win {

/// The stimulus area: shows a bitmap of ours, each of its pixels as a
/// scale × scale square, and never draws anything itself, so the screen shows
/// exactly the pixels that the canvas made and that a save writes.
class ImageView final : public Wnd {
public:
    /// The class name to create the view with (registered on first use).
    static const wchar_t* className();

    /// bitmap may be nullptr (nothing drawn yet: the area stays the window's
    /// colour); it must outlive the view or be replaced before it goes.
    void show(const Bitmap* bitmap, int scale);

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paint(HDC dc) const;

    const Bitmap* bitmap_ = nullptr;
    int scale_ = 1;
};

} // namespace ml::win

#include "win32/image_view.h"

#include "platform/canvas/bitmap.h"

namespace ml::win {

const wchar_t* ImageView::className()
{
    static const wchar_t* const name = registerClass(L"MullerLyerImage", ::GetSysColorBrush(COLOR_BTNFACE));
    return name;
}

void ImageView::show(const Bitmap* bitmap, int scale)
{
    bitmap_ = bitmap;
    scale_ = scale < 1 ? 1 : scale;
    if (hwnd() != nullptr)
        ::InvalidateRect(hwnd(), nullptr, FALSE);
}

LRESULT ImageView::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = ::BeginPaint(hwnd(), &ps);
        paint(dc);
        ::EndPaint(hwnd(), &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // The bitmap covers the whole view once drawn; erasing first would flicker.
        return bitmap_ != nullptr ? 1 : passOn(message, wParam, lParam);
    default:
        return passOn(message, wParam, lParam);
    }
}

void ImageView::paint(HDC dc) const
{
    if (bitmap_ == nullptr)
        return;
    // Our pixels are 0x00RRGGBB, rows top first: exactly a top-down 32-bit
    // DIB, so Windows copies them as they are, with no conversion of ours.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = bitmap_->width();
    info.bmiHeader.biHeight = -bitmap_->height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const void* bits = bitmap_->pixels().data();
    const int width = bitmap_->width();
    const int height = bitmap_->height();
    if (scale_ == 1) {
        ::SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                            static_cast<UINT>(height), bits, &info, DIB_RGB_COLORS);
        return;
    }
    // A whole factor with pixel replication: no pixel is blended with its
    // neighbours, so every line keeps its exact width, only larger.
    ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchDIBits(dc, 0, 0, width * scale_, height * scale_, 0, 0, width, height, bits, &info,
                    DIB_RGB_COLORS, SRCCOPY);
}

} // namespace ml::win

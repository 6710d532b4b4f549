#include "win32/controls.h"

namespace ml::win {

HBRUSH Label::onColor(HDC dc)
{
    ::SetTextColor(dc, color_);
    ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
    return ::GetSysColorBrush(COLOR_BTNFACE);
}

HBRUSH Edit::onColor(HDC dc)
{
    // A locked edit keeps the system's look of a control that takes no
    // input (its grey face): its own colour and white ground would make it
    // look editable.
    if (!hasColor_ || !::IsWindowEnabled(hwnd()))
        return nullptr;
    ::SetTextColor(dc, color_);
    ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
    return ::GetSysColorBrush(COLOR_WINDOW);
}

void Edit::onCommand(WORD code)
{
    if (code == EN_CHANGE && changed)
        changed();
}

void PushButton::onCommand(WORD code)
{
    if (code == BN_CLICKED && clicked)
        clicked();
}

CloseButton::~CloseButton()
{
    if (glyph_ != nullptr)
        ::DeleteObject(glyph_);
}

void CloseButton::setGlyph(int size)
{
    // The platform's own close glyph, the cross of a title bar's close box,
    // drawn on the button's face colour.
    const HDC screen = ::GetDC(nullptr);
    const HDC dc = ::CreateCompatibleDC(screen);
    const HBITMAP glyph = ::CreateCompatibleBitmap(screen, size, size);
    ::ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = ::SelectObject(dc, glyph);
    RECT area{0, 0, size, size};
    ::FillRect(dc, &area, ::GetSysColorBrush(COLOR_BTNFACE));
    ::DrawFrameControl(dc, &area, DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_FLAT);
    ::SelectObject(dc, previous);
    ::DeleteDC(dc);

    ::SendMessageW(hwnd(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(glyph));
    if (glyph_ != nullptr)
        ::DeleteObject(glyph_);
    glyph_ = glyph;
}

void RadioItem::onCommand(WORD code)
{
    if (code == BN_CLICKED && clicked)
        clicked();
}

int RadioGroup::itemIndex() const noexcept
{
    for (int i = 0; i < kItems; ++i)
        if (::SendMessageW(items_[static_cast<std::size_t>(i)].hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED)
            return i;
    return -1;
}

void RadioGroup::keepTabStopOnSelection()
{
    // The group's one tab stop sits on the selected item, so that Tab and
    // Shift+Tab arrive there; with none selected, on the first.
    const int target = selected_ < 0 ? 0 : selected_;
    for (int i = 0; i < kItems; ++i) {
        const HWND item = items_[static_cast<std::size_t>(i)].hwnd();
        const LONG_PTR style = ::GetWindowLongPtrW(item, GWL_STYLE);
        ::SetWindowLongPtrW(item, GWL_STYLE,
                            i == target ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
    }
}

void RadioGroup::bind()
{
    selected_ = itemIndex();
    keepTabStopOnSelection();
    for (RadioItem& item : items_)
        item.clicked = [this] { itemClicked(); };
}

void RadioGroup::select(int index)
{
    for (int i = 0; i < kItems; ++i)
        ::SendMessageW(items_[static_cast<std::size_t>(i)].hwnd(), BM_SETCHECK,
                       i == index ? BST_CHECKED : BST_UNCHECKED, 0);
    selected_ = itemIndex();
    keepTabStopOnSelection();
}

void RadioGroup::enable(bool enabled)
{
    ::EnableWindow(box_.hwnd(), enabled ? TRUE : FALSE);
    for (RadioItem& item : items_)
        ::EnableWindow(item.hwnd(), enabled ? TRUE : FALSE);
}

void RadioGroup::itemClicked()
{
    // An auto radio button reports a click on the item already checked too,
    // and the arrow keys report the item they move to.
    const int now = itemIndex();
    if (now == selected_)
        return;
    selected_ = now;
    keepTabStopOnSelection();
    if (changed)
        changed();
}

} // namespace ml::win

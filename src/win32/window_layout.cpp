#include "win32/window_layout.h"

#include "form/control_parts.h"
#include "form/form_definition.h"
#include "platform/canvas/bitmap.h"
#include "platform/win32/wide_text.h"
#include "win32/window_font.h"

#include <string_view>

namespace ml::win {
namespace {

void place(const Wnd& control, int left, int top, int width, int height, int scale)
{
    ::MoveWindow(control.hwnd(), left * scale, top * scale, width * scale, height * scale, FALSE);
}

void place(const Wnd& control, const PartBox& box, int scale)
{
    place(control, box.left, box.top, box.width, box.height, scale);
}

/// The size of text in font, in device pixels.
SIZE textExtent(HWND window, HFONT font, std::string_view text)
{
    const std::wstring wide = widen(text);
    SIZE size{};
    const HDC dc = ::GetDC(window);
    const HGDIOBJ previous = ::SelectObject(dc, font);
    ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
    return size;
}

} // namespace

WindowLayout::~WindowLayout()
{
    for (const auto& [height, font] : fonts_)
        ::DeleteObject(font);
    for (const auto& [height, font] : staleFonts_)
        ::DeleteObject(font);
}

HFONT WindowLayout::font(int height)
{
    const int scaled = height * scale_;
    if (const auto found = fonts_.find(scaled); found != fonts_.end())
        return found->second;
    if (const auto kept = staleFonts_.find(scaled); kept != staleFonts_.end()) {
        fonts_.insert(staleFonts_.extract(kept));
        return fonts_[scaled];
    }
    // The defined face where installed, else a Japanese face that is: one
    // missing would leave the mapper a face without the captions' characters.
    const HFONT created = createWindowFont(windowFontFace(), -scaled);
    fonts_[scaled] = created;
    return created;
}

void WindowLayout::apply(HWND window, WindowControls& controls, const Bitmap& stimulus, int scale)
{
    scale_ = scale;
    staleFonts_.merge(fonts_);
    // The client area has the defined size; the frame around it is the
    // platform's, at the display's own scale.
    RECT frame{0, 0, kFormDefinition.clientWidth * scale, kFormDefinition.clientHeight * scale};
    ::AdjustWindowRectExForDpi(&frame, frameStyle_, FALSE, 0, ::GetDpiForWindow(window));
    ::SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    for (const ControlDefinition& definition : controlDefinitions()) {
        const HFONT controlFont
            = font(definition.fontHeight != 0 ? definition.fontHeight : kFormDefinition.fontHeight);
        const auto setFont = [&](const Wnd& control) {
            ::SendMessageW(control.hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), FALSE);
        };
        const int left = definition.left;
        const int top = definition.top;
        const int width = definition.width;
        const int height = definition.height;
        switch (definition.kind) {
        case ControlKind::SaveDialog:
            break;
        case ControlKind::Image:
            place(controls.image, left, top, width, height, scale);
            break;
        case ControlKind::Label: {
            // Labels size themselves to their captions in the font at hand,
            // which may be wider than the one the table's sizes come from.
            const Wnd& label = controls[definition.id];
            setFont(label);
            // Its own text: Label32 names the record file while recording.
            const SIZE size = textExtent(label.hwnd(), controlFont, windowText(label.hwnd()));
            ::MoveWindow(label.hwnd(), left * scale, top * scale, size.cx, size.cy, FALSE);
            break;
        }
        case ControlKind::RadioGroup: {
            RadioGroup& group = controls.radioGroup;
            place(group.box(), left, top, width, height, scale);
            setFont(group.box());
            // A radio button's window is its click area: the item's whole box.
            for (int i = 0; i < RadioGroup::kItems && i < static_cast<int>(definition.items.size()); ++i) {
                place(group.item(i), radioItemParts(definition, i).box, scale);
                setFont(group.item(i));
            }
            break;
        }
        case ControlKind::SpinEdit: {
            const SpinEditParts parts = spinEditParts(definition);
            place(controls.spinField, parts.field, scale);
            setFont(controls.spinField);
            place(controls.upArrow, parts.up, scale);
            place(controls.downArrow, parts.down, scale);
            break;
        }
        default: {
            const Wnd& control = controls[definition.id];
            place(control, left, top, width, height, scale);
            setFont(control);
            break;
        }
        }
    }
    if (auto* close = dynamic_cast<CloseButton*>(&controls[ControlId::BitBtn1]))
        close->setGlyph(16 * scale);
    controls.image.show(&stimulus, scale);
    ::InvalidateRect(window, nullptr, TRUE);

    // Fonts of an earlier scale are no longer used by any control.
    for (const auto& [height, stale] : staleFonts_)
        ::DeleteObject(stale);
    staleFonts_.clear();
}

} // namespace ml::win

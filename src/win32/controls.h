#pragma once

#include "win32/win_gui.h"

#include <array>
#include <functional>

namespace ml::win {

/// A STATIC caption in its own text colour on the window's background.
class Label final : public Wnd {
public:
    explicit Label(COLORREF color = ::GetSysColor(COLOR_WINDOWTEXT)) noexcept
        : color_(color)
    {
    }
    HBRUSH onColor(HDC dc) override;

private:
    COLORREF color_;
};

/// A single-line EDIT whose text may have a colour of its own.
class Edit : public Wnd {
public:
    /// The text colour; the system's window text colour unless set.
    void setTextColor(COLORREF color) noexcept
    {
        color_ = color;
        hasColor_ = true;
    }
    HBRUSH onColor(HDC dc) override;
    void onCommand(WORD code) override;

    /// Runs on every change of the text (EN_CHANGE), by the user or by program.
    std::function<void()> changed;

private:
    COLORREF color_ = 0;
    bool hasColor_ = false;
};

/// A push BUTTON that runs `clicked` when pressed.
class PushButton : public Wnd {
public:
    void onCommand(WORD code) override;

    std::function<void()> clicked;
};

/// The close button: a push button with the platform's close glyph beside
/// its caption.
class CloseButton final : public PushButton {
public:
    ~CloseButton() override;
    /// Draws the glyph at the given size in pixels and puts it on the button.
    void setGlyph(int size);

private:
    HBITMAP glyph_ = nullptr;
};

/// One radio item of a RadioGroup.
class RadioItem final : public Wnd {
public:
    void onCommand(WORD code) override;

    std::function<void()> clicked;
};

/// A group box with two radio items under its caption. `changed` runs when a
/// different item becomes selected, by a click, by the arrow keys in the group
/// or by program; a click on the item already selected runs nothing.
class RadioGroup final {
public:
    static constexpr int kItems = 2;

    Wnd& box() noexcept { return box_; }
    RadioItem& item(int index) noexcept { return items_[static_cast<std::size_t>(index)]; }

    /// The selected item, or -1 when none is.
    int itemIndex() const noexcept;

    /// Connects the items to the group; call once after creating them.
    void bind();
    /// Checks an item as the program (an experiment's condition): `changed`
    /// is not called.
    void select(int index);
    /// Lets the group and its items take input or not.
    void enable(bool enabled);

    std::function<void()> changed;

private:
    void itemClicked();
    void keepTabStopOnSelection();

    Wnd box_;
    std::array<RadioItem, kItems> items_;
    int selected_ = -1;
};

} // namespace ml::win

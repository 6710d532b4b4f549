#pragma once

#include "form/length_control.h"
#include "win32/win_gui.h"

namespace ml::win {

/// One of the length control's arrow buttons: draws itself with the
/// platform's scroll arrow and passes the left button to its ArrowHold.
class SpinArrow final : public Wnd {
public:
    static const wchar_t* className();

    /// hold: the model's arrow; focus: the edit that a press focuses.
    void bind(ArrowHold& hold, StepDirection direction, HWND focus);

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool pointerOver(LPARAM lParam) const;

    ArrowHold* hold_ = nullptr;
    StepDirection direction_ = StepDirection::Up;
    HWND focus_ = nullptr;
};

/// The length control's field: a native EDIT whose text is the model's.
/// ↑ and ↓ step, typed characters pass the model's filter (a refused one,
/// Enter included, beeps), and the user's edits go to the model.
class SpinEditField final : public Wnd {
public:
    void bind(LengthControl& model);
    /// Shows a text set by program, without taking it for a user's edit.
    void show(const std::string& text);

    void onCommand(WORD code) override;
    HBRUSH onColor(HDC dc) override;

    COLORREF textColor = RGB(0, 0, 0);

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LengthControl* model_ = nullptr;
    bool showing_ = false;
};

} // namespace ml::win

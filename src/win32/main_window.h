#pragma once

#include "form/form_definition.h"
#include "form/form_logic.h"
#include "form/front_end.h"
#include "platform/canvas/picture.h"
#include "record/trial_recorder.h"
#include "win32/controls.h"
#include "win32/image_view.h"
#include "win32/spin_edit.h"
#include "win32/win_gui.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace ml::win {

class WindowTimer;

/// The main window, Form1: the top-level window at its fixed place, its
/// controls built from the definition table, scaled as a whole by a whole
/// factor for the display. Its events go to the shared window logic, and it
/// is that logic's front end.
class MainWindow final : public Wnd, public FrontEnd {
public:
    /// seedRandom makes the trial coin; FormCreate calls it once.
    explicit MainWindow(FormLogic::RandomSource seedRandom);
    ~MainWindow() override;

    /// Records the trials into recorder (which must outlive the window), with
    /// Label32 naming fileName; the last trial ends when the window is
    /// destroyed. Call before create().
    void record(TrialRecorder& recorder, std::string fileName);
    /// The display the stimulus is shown on: the window's whole factor and its
    /// monitor's size in pixels.
    DisplayInfo display() const;

    /// Creates the window and its controls, hidden, then runs the creation
    /// event (the first trial). False when Windows refuses a window.
    bool create();

    /// Dispatches messages, with dialog-style keyboard navigation, until the
    /// window is closed; returns the program's exit code.
    int runMessageLoop();

    // FrontEnd
    std::string editText(ControlId edit) const override;
    std::int32_t figureType() const override;
    Picture& picture() override { return picture_; }
    void refreshImage() override;
    void setFocus(ControlId control) override;
    void reportError(const std::string& message) override;

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool createControl(const ControlDefinition& definition);
    /// Places the window, its controls and their fonts for a scale factor.
    void applyScale(int scale);
    HFONT font(int height);
    /// Arrow keys on a push button move the focus along the tab order, as
    /// the window's navigation does; true when the key was taken.
    bool moveFocusWithArrows(const MSG& message);
    /// Enter presses the push button that has the focus, however the focus
    /// got there: the dialog navigation presses only a default push button,
    /// which a window that is no dialog does not keep track of; true when
    /// the key was taken.
    bool pressFocusedButtonWithEnter(const MSG& message);
    /// Moves the focus to the next (or previous) tab stop after from.
    void focusNextTabStop(HWND from, bool back);
    /// Focus arriving in an edit or the length control, by program or by the
    /// keyboard, selects its whole text; other controls are left alone.
    void selectWholeText(HWND control) const;

    int scale_ = 1;
    Picture picture_{600, 400};
    FormLogic logic_;
    std::array<Wnd*, kControlCount> controls_{};
    std::array<std::unique_ptr<Wnd>, kControlCount> owned_;
    ImageView image_;
    RadioGroup radioGroup_;
    SpinEditField spinField_;
    SpinArrow upArrow_;
    SpinArrow downArrow_;
    WindowTimer* repeatTimer_ = nullptr; // owned by the length control
    std::map<int, HFONT> fonts_;         // by scaled height
    std::map<int, HFONT> staleFonts_;
    HWND lastFocus_ = nullptr;
    TrialRecorder* recorder_ = nullptr;
    std::string recordFileName_;
};

} // namespace ml::win

#pragma once

#include "form/form_logic.h"
#include "form/front_end.h"
#include "platform/canvas/picture.h"
#include "record/trial_recorder.h"
#include "run/window_run.h"
#include "win32/win_gui.h"
#include "win32/window_controls.h"
#include "win32/window_layout.h"

#include <string>

namespace ml {
struct ExperimentPlan;
}

namespace ml::win {

class ParticipantScreen;
class WindowTimer;

/// The main window, Form1: the top-level window at its fixed place, its
/// controls built from the definition table (build_controls.h), scaled as a
/// whole by a whole factor for the display (window_layout.h). Its events go
/// to the shared window logic, and it is that logic's front end; its keys
/// beyond the dialog navigation are window_keys.h's, its loop
/// message_loop.h's.
class MainWindow final : public Wnd, public FrontEnd {
public:
    /// seedRandom makes the trial coin; FormCreate calls it once.
    explicit MainWindow(FormLogic::RandomSource seedRandom);

    /// The run the window is for (FormLogic::attachRun): its recorder and
    /// plan must outlive the window; a recorded trial ends when the window is
    /// destroyed. Call before create().
    void run(WindowRun run) { run_ = std::move(run); }
    /// The display the stimulus is shown on: the window's whole factor and its
    /// monitor's size in pixels.
    DisplayInfo display() const;

    /// Creates the window and its controls, hidden, then runs the creation
    /// event (the first trial). False when Windows refuses a window.
    bool create();

    /// The participant screen that shows the stimulus and the participant
    /// lines in place of the window, which then stays hidden and owns the
    /// boxes' place to it (null: none). It must outlive the window or be
    /// taken back first.
    void showOn(ParticipantScreen* screen);
    /// The lines a participant screen shows under the stimulus, as the logic
    /// last gave them; empty before an experiment.
    const std::string& participantInstruction() const noexcept { return instruction_; }
    const std::string& participantProgress() const noexcept { return progress_; }
    FormLogic& logic() noexcept { return logic_; }

    // FrontEnd
    std::string editText(ControlId edit) const override;
    std::int32_t figureType() const override;
    Picture& picture() override { return picture_; }
    void refreshImage() override;
    void setFocus(ControlId control) override;
    void reportError(const std::string& message) override;
    void setEditText(ControlId edit, const std::string& text) override;
    void selectFigureType(std::int32_t index) override;
    void enableInput(ControlId control, bool enabled) override;
    void setLabelText(ControlId label, const std::string& text) override;
    void showNotice(const std::string& message) override;
    void showParticipantLines(const std::string& instruction, const std::string& progress) override;

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    /// Places the window, its controls and their fonts for a scale factor.
    void applyScale(int scale);
    /// The window the boxes belong to: the participant screen when there is one.
    HWND boxOwner() const noexcept;

    int scale_ = 1;
    Picture picture_{600, 400};
    FormLogic logic_;
    WindowControls controls_;
    WindowLayout layout_;
    WindowTimer* repeatTimer_ = nullptr; // owned by the length control
    HWND lastFocus_ = nullptr;
    WindowRun run_;
    ParticipantScreen* screen_ = nullptr;
    std::string instruction_;
    std::string progress_;
};

} // namespace ml::win

#pragma once

#include "form/form_definition.h"
#include "form/form_logic.h"
#include "form/front_end.h"
#include "platform/canvas/picture.h"

#include <array>
#include <string>
#include <vector>

namespace ml {

struct ExperimentPlan;

/// The window without a screen: a front end whose edits are texts, whose
/// figure-type group is an index and whose image is a picture in memory,
/// driven through FormLogic exactly as a window is. Creating it is the
/// window's start-up (FormCreate, the first trial drawn); each call below is
/// one thing a user does, with the events and handlers it causes. What the
/// renderer writes is therefore by construction what the window saves after
/// the same steps.
class ScreenlessForm final : public FrontEnd {
public:
    /// Builds the controls with the definition's values and runs the creation
    /// event with the coin seedRandom makes.
    explicit ScreenlessForm(FormLogic::RandomSource seedRandom);
    ScreenlessForm(const ScreenlessForm&) = delete;
    ScreenlessForm& operator=(const ScreenlessForm&) = delete;

    /// Replaces an edit's text, as typing into it does; an edit runs no
    /// handler. For SpinEdit1 the length control takes the text, and its
    /// change runs SpinEdit1Change. A control that takes no input (an
    /// experiment's lock) keeps its text, as do the others below.
    void typeInto(ControlId control, std::string text);
    /// Chooses an item of RadioGroup1; choosing another than the selected one
    /// runs RadioGroup1Click.
    void chooseFigureType(std::int32_t index);
    /// Clicks a control: runs the handler bound to its click, if any.
    void click(ControlId control);
    /// Runs the window as an experiment: made with a plan, the form runs it
    /// from its creation (FormLogic::attachExperiment). plan must outlive it.
    ScreenlessForm(FormLogic::RandomSource seedRandom, const ExperimentPlan& plan);

    const Bitmap& image() const noexcept { return picture_.bitmap(); }
    /// The failures the window would have shown, in order (the handlers' own
    /// messages, without the box's closing period).
    const std::vector<std::string>& errors() const noexcept { return errors_; }
    /// The control that has the focus.
    ControlId focus() const noexcept { return focus_; }
    /// Whether a control takes input (FrontEnd::enableInput).
    bool enabled(ControlId control) const noexcept { return enabled_[static_cast<std::size_t>(control)]; }
    /// A label's text, as the definition gives it or the logic set it.
    const std::string& labelText(ControlId label) const { return texts_[static_cast<std::size_t>(label)]; }
    /// The information boxes the window would have shown, in order.
    const std::vector<std::string>& notices() const noexcept { return notices_; }
    FormLogic& logic() noexcept { return logic_; }

    // FrontEnd
    std::string editText(ControlId edit) const override;
    std::int32_t figureType() const override { return figureType_; }
    Picture& picture() override { return picture_; }
    void refreshImage() override { }
    void setFocus(ControlId control) override { focus_ = control; }
    void reportError(const std::string& message) override { errors_.push_back(message); }
    void setEditText(ControlId edit, const std::string& text) override;
    void selectFigureType(std::int32_t index) override { figureType_ = index; }
    void enableInput(ControlId control, bool enabled) override;
    void setLabelText(ControlId label, const std::string& text) override;
    void showNotice(const std::string& message) override { notices_.push_back(message); }

private:
    ScreenlessForm(FormLogic::RandomSource seedRandom, const ExperimentPlan* plan);

    std::array<std::string, kControlCount> texts_; // the edits' and the labels'
    std::array<bool, kControlCount> enabled_{};
    std::vector<std::string> notices_;
    std::int32_t figureType_ = kInitialFigureType;
    Picture picture_;
    ControlId focus_ = ControlId::BitBtn1;
    std::vector<std::string> errors_;
    FormLogic logic_;
};

} // namespace ml

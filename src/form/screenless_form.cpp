/*
 * Stands in for a window by keeping control texts, enabled flags, focus and messages in memory.
 * User actions check the enabled flag and then change this state or reach the logic, which reads
 * and writes it through the FrontEnd overrides. Those overrides skip the enabled check, so the
 * logic can still write to a locked control.
 */
#include "form/screenless_form.h"

#include "form/event_bindings.h"

#include <utility>

namespace ml {

ScreenlessForm::ScreenlessForm(FormLogic::RandomSource seedRandom)
    : ScreenlessForm(std::move(seedRandom), nullptr)
{
}

ScreenlessForm::ScreenlessForm(FormLogic::RandomSource seedRandom, const ExperimentPlan& plan)
    : ScreenlessForm(std::move(seedRandom), &plan)
{
}

// logic_ is declared last, so the state it reaches through *this is already constructed when it is
// built.
ScreenlessForm::ScreenlessForm(FormLogic::RandomSource seedRandom, const ExperimentPlan* plan)
    : picture_(definitionOf(ControlId::Image1).width, definitionOf(ControlId::Image1).height)
    , logic_(*this, std::move(seedRandom))
{
    enabled_.fill(true);
    for (const ControlDefinition& def : controlDefinitions())
        if (def.kind == ControlKind::Edit || def.kind == ControlKind::Label)
            texts_[static_cast<std::size_t>(def.id)] = std::string(def.text);
    // The plan goes in before create(), so the creation event already runs with the experiment
    // attached.
    if (plan != nullptr)
        logic_.attachExperiment(*plan, {});
    logic_.create();
}

void ScreenlessForm::setEditText(ControlId edit, const std::string& text)
{
    texts_[static_cast<std::size_t>(edit)] = text;
}

void ScreenlessForm::enableInput(ControlId control, bool enabled)
{
    enabled_[static_cast<std::size_t>(control)] = enabled;
}

void ScreenlessForm::setLabelText(ControlId label, const std::string& text)
{
    texts_[static_cast<std::size_t>(label)] = text;
}

void ScreenlessForm::typeInto(ControlId control, std::string text)
{
    if (!enabled(control))
        return;
    if (control == ControlId::SpinEdit1)
        logic_.lengthControl().textEdited(std::move(text)); // its change runs the handler
    else
        texts_[static_cast<std::size_t>(control)] = std::move(text);
}

void ScreenlessForm::chooseFigureType(std::int32_t index)
{
    if (index == figureType_ || !enabled(ControlId::RadioGroup1))
        return;
    // Stored before the click, so a handler that asks figureType() gets the new index.
    figureType_ = index;
    click(ControlId::RadioGroup1);
}

void ScreenlessForm::click(ControlId control)
{
    if (!enabled(control))
        return;
    logic_.dispatch(control, ControlEvent::Click);
}

std::string ScreenlessForm::editText(ControlId edit) const
{
    return texts_[static_cast<std::size_t>(edit)];
}

} // namespace ml

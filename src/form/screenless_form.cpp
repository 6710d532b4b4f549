#include "form/screenless_form.h"

#include "form/event_bindings.h"

#include <utility>

namespace ml {

ScreenlessForm::ScreenlessForm(FormLogic::RandomSource seedRandom)
    : picture_(definitionOf(ControlId::Image1).width, definitionOf(ControlId::Image1).height)
    , logic_(*this, std::move(seedRandom))
{
    for (const ControlDefinition& def : controlDefinitions())
        if (def.kind == ControlKind::Edit)
            texts_[static_cast<std::size_t>(def.id)] = std::string(def.text);
    logic_.create();
}

void ScreenlessForm::typeInto(ControlId control, std::string text)
{
    if (control == ControlId::SpinEdit1)
        logic_.lengthControl().textEdited(std::move(text)); // its change runs the handler
    else
        texts_[static_cast<std::size_t>(control)] = std::move(text);
}

void ScreenlessForm::chooseFigureType(std::int32_t index)
{
    if (index == figureType_)
        return;
    figureType_ = index;
    click(ControlId::RadioGroup1);
}

void ScreenlessForm::click(ControlId control)
{
    logic_.dispatch(control, ControlEvent::Click);
}

std::string ScreenlessForm::editText(ControlId edit) const
{
    return texts_[static_cast<std::size_t>(edit)];
}

} // namespace ml

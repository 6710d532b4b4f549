#include "form/form_settings.h"

#include "form/front_end.h"
#include "form/length_control.h"

namespace ml {

ControlId editOf(SettingField field) noexcept
{
    // clang-format off
    switch (field) {
    case SettingField::ShaftLength:    return ControlId::Edit1;
    case SettingField::ShaftThickness: return ControlId::Edit2;
    case SettingField::FrameGray:      return ControlId::Edit5;
    case SettingField::FillGray:       return ControlId::Edit6;
    case SettingField::FrameWidth:     return ControlId::Edit7;
    case SettingField::FinWidth:       return ControlId::Edit8;
    case SettingField::FinGray:        return ControlId::Edit9;
    case SettingField::FinLength:      return ControlId::Edit10;
    case SettingField::FinAngle:       return ControlId::Edit11;
    case SettingField::StackGap:       return ControlId::Edit12;
    }
    // clang-format on
    return ControlId::Edit12; // not reached: every field has its edit
}

std::int32_t FormSettings::outwardLength() const
{
    return length_.value();
}

std::string FormSettings::fieldText(SettingField field) const
{
    return frontEnd_.editText(editOf(field));
}

std::int32_t FormSettings::figureType() const
{
    return frontEnd_.figureType();
}

} // namespace ml

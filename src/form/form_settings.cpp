#include "form/form_settings.h"

#include "form/front_end.h"
#include "form/length_control.h"

namespace ml {

WindowSettings windowSettingsOf(const FrontEnd& frontEnd)
{
    WindowSettings now;
    now.figureType = frontEnd.figureType();
    for (const SettingRow& setting : settingRows())
        if (heldInEdit(setting))
            now[setting.id] = frontEnd.editText(setting.control);
    return now;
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

/*
 * Reads the controls afresh on each call and keeps no copy, so the draw pass and the recorder see
 * the texts as they stand.
 */
#include "form/form_settings.h"

#include "form/front_end.h"
#include "form/length_control.h"
#include "form/setting_controls.h"

namespace ml {

SettingTexts windowSettingsOf(const FrontEnd& frontEnd)
{
    SettingTexts now;
    now.figureType = frontEnd.figureType();
    // editText accepts edits only, so settings held elsewhere are skipped here.
    for (const SettingRow& setting : settingRows())
        if (heldInEdit(setting.id))
            now[setting.id] = frontEnd.editText(controlOf(setting.id));
    return now;
}

std::int32_t FormSettings::outwardLength() const
{
    return length_.value();
}

std::string FormSettings::fieldText(Setting field) const
{
    return frontEnd_.editText(controlOf(field));
}

std::int32_t FormSettings::figureType() const
{
    return frontEnd_.figureType();
}

} // namespace ml

/*
 * Searches the settings table in order for an exact, case-sensitive name match.
 */
#include "form/setting_table.h"

namespace ml {

const SettingRow* findSetting(std::string_view name) noexcept
{
    for (const SettingRow& setting : settingRows())
        if (setting.name == name)
            return &setting;
    return nullptr;
}

} // namespace ml

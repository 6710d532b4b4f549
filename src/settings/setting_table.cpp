/*
 * Looks settings up by exact text, scanning the static table in order.
 */
#include "settings/setting_table.h"

namespace ml {

const SettingRow* findSetting(std::string_view name) noexcept
{
    for (const SettingRow& setting : settingRows())
        if (setting.name == name)
            return &setting;
    return nullptr;
}

const SettingRow* findSettingColumn(std::string_view column) noexcept
{
    // The outward length's row has an empty column, so an empty query would match it.
    if (column.empty())
        return nullptr;
    for (const SettingRow& setting : settingRows())
        if (setting.column == column)
            return &setting;
    return nullptr;
}

} // namespace ml

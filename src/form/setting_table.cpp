#include "form/setting_table.h"

namespace ml {

const SettingSpec* findSetting(std::string_view name) noexcept
{
    for (const SettingSpec& spec : settingSpecs())
        if (spec.name == name)
            return &spec;
    return nullptr;
}

} // namespace ml

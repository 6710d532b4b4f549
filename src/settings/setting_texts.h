#pragma once

#include "settings/setting_table.h"
#include "settings/setting_words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace ml {

/// The figure type every front end starts with: the table's default word.
inline constexpr std::int32_t kDefaultFigureType = figureTypeNamed(settingRow(Setting::FigureType).defaultText);
static_assert(kDefaultFigureType >= 0, "the default figure type is one the layouts draw");

/// The settings at one moment, as the user left them: the selected figure
/// type and the text of every whole-number setting.
struct SettingTexts {
    std::int32_t figureType = kDefaultFigureType; // the group's index; -1 none
    /// By Setting; the figure type's and the outward length's stay empty.
    std::array<std::string, kSettingCount> texts;

    std::string& operator[](Setting setting) { return texts[static_cast<std::size_t>(setting)]; }
    const std::string& operator[](Setting setting) const { return texts[static_cast<std::size_t>(setting)]; }
};

} // namespace ml

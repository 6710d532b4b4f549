#pragma once

#include "form/setting_table.h"

#include <array>
#include <cstdint>
#include <string>

namespace ml {

/// The window's settings at one moment, as the user left them: the selected
/// figure type and the text of every setting held in an edit.
struct WindowSettings {
    std::int32_t figureType = kInitialFigureType; // the group's index; -1 none
    /// By Setting; the figure type's and the length control's stay empty.
    std::array<std::string, kSettingCount> texts;

    std::string& operator[](Setting setting) { return texts[static_cast<std::size_t>(setting)]; }
    const std::string& operator[](Setting setting) const { return texts[static_cast<std::size_t>(setting)]; }
};

} // namespace ml

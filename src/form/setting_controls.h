#pragma once

#include "form/form_definition.h"
#include "settings/setting_table.h"

#include <cstddef>

namespace ml {

/// Where the window shows a setting: the edit, the length control or the
/// figure-type group that holds it, and the label that names it.
struct SettingControls {
    Setting id = Setting::FigureType;
    ControlId control = ControlId::Edit1;
    ControlId label = ControlId::Label1; // the group names itself
};

namespace setting_controls {

using S = Setting;
using C = ControlId;

// clang-format off
inline constexpr SettingControls kControls[] = {
//   id                 control          label
    {S::FigureType,     C::RadioGroup1,  C::RadioGroup1},
    {S::ShaftLength,    C::Edit1,        C::Label1},
    {S::ShaftWidth,     C::Edit2,        C::Label3},
    {S::Gap,            C::Edit12,       C::Label22},
    {S::FrameGray,      C::Edit5,        C::Label8},
    {S::FillGray,       C::Edit6,        C::Label9},
    {S::FinGray,        C::Edit9,        C::Label16},
    {S::FrameWidth,     C::Edit7,        C::Label12},
    {S::FinWidth,       C::Edit8,        C::Label14},
    {S::FinLength,      C::Edit10,       C::Label18},
    {S::FinAngle,       C::Edit11,       C::Label20},
    {S::InitialLength1, C::Edit4,        C::Label29},
    {S::InitialLength2, C::Edit13,       C::Label29},
    {S::OutwardLength,  C::SpinEdit1,    C::Label5},
};
// clang-format on

static_assert(std::size(kControls) == kSettingCount, "every setting has its place in the window");

constexpr bool inDeclaredOrder() noexcept
{
    for (std::size_t i = 0; i < std::size(kControls); ++i)
        if (static_cast<std::size_t>(kControls[i].id) != i)
            return false;
    return true;
}
static_assert(inDeclaredOrder(), "row i must be Setting i");

/// The control fits the setting's kind, and starts from the setting's
/// default: the window's definition and the settings table say the same.
constexpr bool controlsMatchTheTable() noexcept
{
    for (const SettingControls& row : kControls) {
        const SettingRow& setting = settingRow(row.id);
        const ControlDefinition& control = definitionOf(row.control);
        switch (setting.kind) {
        case SettingKind::FigureType:
            if (control.kind != ControlKind::RadioGroup)
                return false;
            break;
        case SettingKind::Integer:
            if (control.kind != ControlKind::Edit || control.text != setting.defaultText)
                return false;
            break;
        case SettingKind::Length:
            if (control.kind != ControlKind::SpinEdit || control.text != setting.defaultText)
                return false;
            break;
        }
    }
    return true;
}
static_assert(controlsMatchTheTable(), "each setting's control is of its kind and starts from its default");

} // namespace setting_controls

/// The window's place of a setting.
constexpr const SettingControls& controlsOf(Setting setting) noexcept
{
    return setting_controls::kControls[static_cast<std::size_t>(setting)];
}

/// The control that holds a setting's text.
constexpr ControlId controlOf(Setting setting) noexcept
{
    return controlsOf(setting).control;
}

/// Whether the setting's text lives in an edit (not the group or the length control).
constexpr bool heldInEdit(Setting setting) noexcept
{
    return settingRow(setting).kind == SettingKind::Integer;
}

} // namespace ml

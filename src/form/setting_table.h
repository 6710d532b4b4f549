#pragma once

#include "form/form_definition.h"
#include "stimulus/setting_source.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace ml {

/// Every setting the window exposes, in the order of their record columns.
enum class Setting {
    FigureType,
    ShaftLength,
    ShaftWidth,
    Gap,
    FrameGray,
    FillGray,
    FinGray,
    FrameWidth,
    FinWidth,
    FinLength,
    FinAngle,
    InitialLength1,
    InitialLength2,
    OutwardLength,
};
inline constexpr std::size_t kSettingCount = 14;

/// One setting with every face it has. Its default is its control's start
/// text in the window's definition, so it is written down only there.
struct SettingRow {
    Setting id = Setting::FigureType;
    ControlId control = ControlId::Edit1; // the edit, the length control or the figure-type group
    ControlId label = ControlId::Label1;  // the label that names it (the group names itself)
    std::optional<SettingField> drawn;    // the field a draw pass converts; none: read apart or not drawn
    std::string_view column;              // the record file's column; empty: no column of its own
    std::string_view name;                // the renderer's option (--name) and the conditions file's column
    bool rendered = false;                // the renderer takes it as an option
    bool scheduled = false;               // a conditions file may set it per condition
    std::string_view help;                // English, for the renderer's --help
};

namespace setting_table {

using S = Setting;
using C = ControlId;
using F = SettingField;

// clang-format off
inline constexpr SettingRow kSettings[] = {
//   id                 control          label           drawn              column              name                rendered scheduled help
    {S::FigureType,     C::RadioGroup1,  C::RadioGroup1, {},                "figure_type",      "type",             true,  true,  "stacked or brentano"},
    {S::ShaftLength,    C::Edit1,        C::Label1,      F::ShaftLength,    "shaft_length",     "shaft-length",     true,  true,  "inward figure's main line length"},
    {S::ShaftWidth,     C::Edit2,        C::Label3,      F::ShaftThickness, "shaft_width",      "shaft-width",      true,  true,  "main lines' thickness"},
    {S::Gap,            C::Edit12,       C::Label22,     F::StackGap,       "gap",              "gap",              true,  true,  "distance between the stacked figures"},
    {S::FrameGray,      C::Edit5,        C::Label8,      F::FrameGray,      "frame_gray",       "frame-gray",       true,  true,  "main lines' frame brightness (0 black..255 white)"},
    {S::FillGray,       C::Edit6,        C::Label9,      F::FillGray,       "fill_gray",        "fill-gray",        true,  true,  "main lines' inside brightness"},
    {S::FinGray,        C::Edit9,        C::Label16,     F::FinGray,        "fin_gray",         "fin-gray",         true,  true,  "fins' brightness"},
    {S::FrameWidth,     C::Edit7,        C::Label12,     F::FrameWidth,     "frame_width",      "frame-width",      true,  true,  "main lines' frame width (0 or less: no frame)"},
    {S::FinWidth,       C::Edit8,        C::Label14,     F::FinWidth,       "fin_width",        "fin-width",        true,  true,  "fins' pen width (0 or less: no fins)"},
    {S::FinLength,      C::Edit10,       C::Label18,     F::FinLength,      "fin_length",       "fin-length",       true,  true,  "length of each fin"},
    {S::FinAngle,       C::Edit11,       C::Label20,     F::FinAngle,       "fin_angle",        "fin-angle",        true,  true,  "angle between fin and main line, degrees"},
    {S::InitialLength1, C::Edit4,        C::Label29,     {},                "initial_length_1", "initial-length-1", false, true,  "outward figure's first initial length"},
    {S::InitialLength2, C::Edit13,       C::Label29,     {},                "initial_length_2", "initial-length-2", false, true,  "outward figure's second initial length"},
    {S::OutwardLength,  C::SpinEdit1,    C::Label5,      {},                "",                 "length",           true,  false, "outward figure's length"},
};
// clang-format on

static_assert(std::size(kSettings) == kSettingCount);

constexpr bool inDeclaredOrder() noexcept
{
    for (std::size_t i = 0; i < std::size(kSettings); ++i)
        if (static_cast<std::size_t>(kSettings[i].id) != i)
            return false;
    return true;
}
static_assert(inDeclaredOrder(), "row i must be Setting i");

constexpr std::size_t countOf(bool (*has)(const SettingRow&)) noexcept
{
    std::size_t n = 0;
    for (const SettingRow& setting : kSettings)
        n += has(setting) ? 1 : 0;
    return n;
}

constexpr bool eachFieldDrawnOnce() noexcept
{
    for (std::size_t field = 0; field < kSettingFieldCount; ++field) {
        std::size_t n = 0;
        for (const SettingRow& setting : kSettings)
            n += setting.drawn && static_cast<std::size_t>(*setting.drawn) == field ? 1 : 0;
        if (n != 1)
            return false;
    }
    return true;
}
static_assert(eachFieldDrawnOnce(), "every field a draw pass converts is one setting's");

constexpr bool columnsComeFirst() noexcept
{
    bool ended = false;
    for (const SettingRow& setting : kSettings) {
        if (setting.column.empty())
            ended = true;
        else if (ended)
            return false;
    }
    return true;
}
static_assert(columnsComeFirst(),
              "the recorded settings lead the table: their columns are one block in the file");

constexpr bool namesAreUnique() noexcept
{
    for (std::size_t i = 0; i < std::size(kSettings); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (kSettings[i].name == kSettings[j].name
                || (!kSettings[i].column.empty() && kSettings[i].column == kSettings[j].column))
                return false;
    return true;
}
static_assert(namesAreUnique(), "an option, conditions column or record column names one setting");

} // namespace setting_table

/// Every setting, in declared order (index i is Setting i).
constexpr std::span<const SettingRow> settingRows() noexcept
{
    return setting_table::kSettings;
}

constexpr const SettingRow& settingRow(Setting setting) noexcept
{
    return setting_table::kSettings[static_cast<std::size_t>(setting)];
}

/// Settings with a record column of their own; they are the first of the table.
inline constexpr std::size_t kRecordedSettingCount
    = setting_table::countOf([](const SettingRow& setting) { return !setting.column.empty(); });
/// Settings a draw pass converts: one for each SettingField.
inline constexpr std::size_t kDrawnSettingCount
    = setting_table::countOf([](const SettingRow& setting) { return setting.drawn.has_value(); });
static_assert(kDrawnSettingCount == kSettingFieldCount);
/// Settings the renderer takes as options.
inline constexpr std::size_t kRenderedSettingCount
    = setting_table::countOf([](const SettingRow& setting) { return setting.rendered; });

/// The edit that holds a draw pass's field.
constexpr ControlId editOf(SettingField field) noexcept
{
    for (const SettingRow& setting : setting_table::kSettings)
        if (setting.drawn == field)
            return setting.control;
    return ControlId::Edit1; // not reached: every field is a setting's (static_assert above)
}

/// Whether the setting's text lives in an edit (not the group or the length control).
constexpr bool heldInEdit(const SettingRow& setting) noexcept
{
    return definitionOf(setting.control).kind == ControlKind::Edit;
}

/// The setting whose renderer option or conditions-file column is `name`
/// ("fin-angle"), or null.
const SettingRow* findSetting(std::string_view name) noexcept;

} // namespace ml

#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace ml {

/// Every setting of the stimulus and its trial, in the table's order (the
/// order the renderer's help, the conditions file's column list and the
/// summary name them).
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

/// What a setting's text holds.
enum class SettingKind {
    FigureType, // a figure-type word (stacked, brentano)
    Integer,    // a whole number as typed, converted by each use
    Length,     // the outward figure's length: the length control's value
};

/// One setting with every face it has outside the window. Which control
/// shows it is the window's own business (the form layer maps the two).
struct SettingRow {
    Setting id = Setting::FigureType;
    SettingKind kind = SettingKind::Integer;
    int drawOrder = -1;              // its place among the texts a draw pass converts; -1: not converted there
    std::string_view column;         // the record file's column; empty: no column of its own
    std::string_view name;           // the renderer's option (--name) and the conditions file's column
    bool rendered = false;           // the renderer takes it as an option
    bool scheduled = false;          // a conditions file may set it per condition
    std::string_view defaultText;    // the text it starts from in every front end
    std::string_view help;           // English, for the renderer's --help and the jsPsych parameters
    std::string_view labelJa;        // short names for tables and plots
    std::string_view labelEn;
};

namespace setting_table {

using S = Setting;
using K = SettingKind;

// clang-format off
inline constexpr SettingRow kSettings[] = {
//   id                 kind           draw column              name                rendered scheduled default     help                                                 labelJa           labelEn
    {S::FigureType,     K::FigureType, -1, "figure_type",      "type",             true,  true,  "stacked", "stacked or brentano",                               "図形",           "figure"},
    {S::ShaftLength,    K::Integer,     0, "shaft_length",     "shaft-length",     true,  true,  "150",     "inward figure's main line length",                  "主線の長さ",     "shaft length"},
    {S::ShaftWidth,     K::Integer,     1, "shaft_width",      "shaft-width",      true,  true,  "1",       "main lines' thickness",                             "主線の幅",       "shaft width"},
    {S::Gap,            K::Integer,     9, "gap",              "gap",              true,  true,  "150",     "distance between the stacked figures",              "gap",            "gap"},
    {S::FrameGray,      K::Integer,     2, "frame_gray",       "frame-gray",       true,  true,  "0",       "main lines' frame brightness (0 black..255 white)", "枠の明るさ",     "frame gray"},
    {S::FillGray,       K::Integer,     3, "fill_gray",        "fill-gray",        true,  true,  "255",     "main lines' inside brightness",                     "内部の明るさ",   "fill gray"},
    {S::FinGray,        K::Integer,     4, "fin_gray",         "fin-gray",         true,  true,  "0",       "fins' brightness",                                  "矢羽の明るさ",   "fin gray"},
    {S::FrameWidth,     K::Integer,     5, "frame_width",      "frame-width",      true,  true,  "1",       "main lines' frame width (0 or less: no frame)",     "枠の幅",         "frame width"},
    {S::FinWidth,       K::Integer,     6, "fin_width",        "fin-width",        true,  true,  "1",       "fins' pen width (0 or less: no fins)",              "矢羽の幅",       "fin width"},
    {S::FinLength,      K::Integer,     7, "fin_length",       "fin-length",       true,  true,  "50",      "length of each fin",                                "矢羽の長さ",     "fin length"},
    {S::FinAngle,       K::Integer,     8, "fin_angle",        "fin-angle",        true,  true,  "30",      "angle between fin and main line, degrees",          "矢羽の角度",     "fin angle"},
    {S::InitialLength1, K::Integer,    -1, "initial_length_1", "initial-length-1", false, true,  "50",      "outward figure's first initial length",             "初期値1",        "initial length 1"},
    {S::InitialLength2, K::Integer,    -1, "initial_length_2", "initial-length-2", false, true,  "250",     "outward figure's second initial length",            "初期値2",        "initial length 2"},
    {S::OutwardLength,  K::Length,     -1, "",                 "length",           true,  false, "150",     "outward figure's length",                           "外向図形の長さ", "outward length"},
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

/// The draw pass converts the drawn settings in the order 0, 1, 2 … with no
/// gap and no place taken twice, and only whole numbers.
constexpr bool drawOrderIsARun() noexcept
{
    const std::size_t drawn = countOf([](const SettingRow& s) { return s.drawOrder >= 0; });
    for (std::size_t place = 0; place < drawn; ++place) {
        std::size_t n = 0;
        for (const SettingRow& setting : kSettings)
            n += setting.drawOrder == static_cast<int>(place) && setting.kind == SettingKind::Integer ? 1 : 0;
        if (n != 1)
            return false;
    }
    return true;
}
static_assert(drawOrderIsARun(), "every place in the draw order is one integer setting's");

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

constexpr bool everyRowIsComplete() noexcept
{
    for (const SettingRow& setting : kSettings)
        if (setting.name.empty() || setting.defaultText.empty() || setting.help.empty()
            || setting.labelJa.empty() || setting.labelEn.empty())
            return false;
    return true;
}
static_assert(everyRowIsComplete(), "every setting has its option, default, help and both labels");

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

/// Settings a draw pass converts.
inline constexpr std::size_t kDrawnSettingCount
    = setting_table::countOf([](const SettingRow& setting) { return setting.drawOrder >= 0; });
/// Settings the renderer takes as options.
inline constexpr std::size_t kRenderedSettingCount
    = setting_table::countOf([](const SettingRow& setting) { return setting.rendered; });

/// The setting at `place` in the draw pass's order.
constexpr Setting drawnSetting(std::size_t place) noexcept
{
    for (const SettingRow& setting : setting_table::kSettings)
        if (setting.drawOrder == static_cast<int>(place))
            return setting.id;
    return Setting::ShaftLength; // not reached for place < kDrawnSettingCount
}

/// The setting whose renderer option or conditions-file column is `name`
/// ("fin-angle"), or null.
const SettingRow* findSetting(std::string_view name) noexcept;

/// The setting whose record column is `column` ("fin_angle"), or null.
const SettingRow* findSettingColumn(std::string_view column) noexcept;

} // namespace ml

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ml {

/// The setting fields whose texts a draw pass converts, in the order the pass
/// converts them. Which control holds each is the front end's business.
enum class SettingField {
    ShaftLength,
    ShaftThickness,
    FrameGray,
    FillGray,
    FinGray,
    FrameWidth,
    FinWidth,
    FinLength,
    FinAngle,
    StackGap,
};
inline constexpr std::size_t kSettingFieldCount = 10;

/// Where a draw pass reads its settings: a front end, or a table in a test. Every read happens afresh in each
/// pass; nothing is cached.
class SettingSource {
public:
    virtual ~SettingSource() = default;

    /// The length control's value. Never fails: a text that is not an integer reads as 0.
    virtual std::int32_t outwardLength() const = 0;
    /// The field's text exactly as the user left it (UTF-8).
    virtual std::string fieldText(SettingField field) const = 0;
    /// The selected figure type: 0 stacked pair, 1 Brentano form, -1 none selected.
    virtual std::int32_t figureType() const = 0;
};

} // namespace ml

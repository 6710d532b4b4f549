#pragma once

#include "stimulus/setting_source.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ml::render {

struct RenderOption;

/// The window's controls as the renderer fills them: every setting field's
/// text, the length control's value and the selected figure type. Starts as
/// the window starts; the draw pass converts the texts itself, as it does the
/// window's.
class StimulusTexts final : public SettingSource {
public:
    /// Every control as the window definition sets it, the length control at
    /// its start value.
    StimulusTexts();

    /// Types text into the option's control, after checking it the way the
    /// window would: throws EConvertError ("'abc' は整数ではありません") for a
    /// text that is not an integer, InvalidValue for an unknown figure type.
    void set(const RenderOption& option, std::string_view text);

    void setOutwardLength(std::int32_t length) noexcept { outwardLength_ = length; }

    std::int32_t outwardLength() const override { return outwardLength_; }
    std::string fieldText(SettingField field) const override;
    std::int32_t figureType() const override { return figureType_; }

private:
    static constexpr std::size_t kFieldCount = static_cast<std::size_t>(SettingField::StackGap) + 1;

    std::array<std::string, kFieldCount> texts_;
    std::int32_t outwardLength_ = 0;
    std::int32_t figureType_ = 0;
};

} // namespace ml::render

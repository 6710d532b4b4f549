#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ml {
class ScreenlessForm;
struct SettingRow;
}

namespace ml::render {

using RenderOption = SettingRow; // render/render_options.h

/// What one image's settings put into the window's controls: for each option
/// given, its text, checked the way the window takes it. Options not given
/// keep the control's start text.
class StimulusTexts {
public:
    /// Notes the option's text, after checking it: throws EConvertError
    /// ("'abc' は整数ではありません") for a text that is not an integer,
    /// InvalidValue for an unknown figure type. A later text for the same
    /// option replaces an earlier one.
    void set(const RenderOption& option, std::string_view text);

    /// Puts the texts into the form as a user would after its start-up: the
    /// figure type first (another one starts a trial), then the length, then
    /// the setting fields. The length control gets its definition's text when
    /// no length is given, so that an image never shows the trial's random
    /// start length.
    void typeInto(ScreenlessForm& form) const;

private:
    std::vector<std::pair<const RenderOption*, std::string>> texts_;
    std::int32_t figureType_ = -1; // -1: not given
};

} // namespace ml::render

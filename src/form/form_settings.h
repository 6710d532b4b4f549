#pragma once

#include "settings/setting_texts.h"
#include "stimulus/setting_source.h"

namespace ml {

class FrontEnd;
class LengthControl;

/// The window's settings now: the figure type and every setting edit's text.
SettingTexts windowSettingsOf(const FrontEnd& frontEnd);

/// The draw pass's view of the window: the length control's value, the
/// setting edits' texts as the user left them, the figure-type group's index.
class FormSettings final : public SettingSource {
public:
    FormSettings(const FrontEnd& frontEnd, const LengthControl& length) noexcept
        : frontEnd_(frontEnd)
        , length_(length)
    {
    }

    std::int32_t outwardLength() const override;
    std::string fieldText(Setting field) const override;
    std::int32_t figureType() const override;

private:
    const FrontEnd& frontEnd_;
    const LengthControl& length_;
};

} // namespace ml

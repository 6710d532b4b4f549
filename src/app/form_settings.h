#pragma once

#include "stimulus/setting_source.h"

namespace ml {

class TForm1;

/// The draw pass's view of the window: the length control's value, the
/// setting edits' texts as the user left them, the figure-type group's index.
class FormSettings final : public SettingSource {
public:
    explicit FormSettings(const TForm1& form) noexcept
        : form_(form)
    {
    }

    std::int32_t outwardLength() const override;
    std::string fieldText(SettingField field) const override;
    std::int32_t figureType() const override;

private:
    const TForm1& form_;
};

} // namespace ml

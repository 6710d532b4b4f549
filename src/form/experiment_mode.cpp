#include "form/experiment_mode.h"

#include "form/recording_label.h"
#include "form/setting_controls.h"

namespace ml {

bool lockedInExperiment(ControlId control) noexcept
{
    if (control == ControlId::Button1)
        return true;
    for (const SettingControls& setting : setting_controls::kControls)
        if (setting.control == control)
            return setting.id != Setting::OutwardLength;
    return false;
}

std::string experimentProgress(std::size_t trial, std::size_t trials, const std::string& recordFileName,
                               bool resumed)
{
    std::string text = "試行 " + std::to_string(trial) + " / " + std::to_string(trials);
    if (resumed)
        text += "（前回の続き）";
    if (!recordFileName.empty())
        text += "　" + recordingLabel(recordFileName);
    return text;
}

std::string experimentEndMessage(std::size_t trials)
{
    return "実験が終わりました（" + std::to_string(trials) + " 試行）。";
}

} // namespace ml

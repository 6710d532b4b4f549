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

std::string participantProgress(std::size_t trial, std::size_t trials)
{
    return "試行 " + std::to_string(trial) + " / " + std::to_string(trials);
}

std::string experimentProgress(std::size_t trial, std::size_t trials, const std::string& recordFileName,
                               bool resumed)
{
    std::string text = participantProgress(trial, trials);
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

InstructionLabels instructionLabels(TrialMethod method) noexcept
{
    if (method == TrialMethod::Constant)
        return {"外向図形の見えの長さが", "内向図形より長ければ↑、", "短ければ↓を押す。", "矢印↑↓キーで判断"};
    return {definitionOf(ControlId::Label6).text, definitionOf(ControlId::Label24).text,
            definitionOf(ControlId::Label33).text, definitionOf(ControlId::Label7).text};
}

std::string_view participantInstruction(TrialMethod method) noexcept
{
    if (method == TrialMethod::Constant)
        return "外向図形が内向図形より長く見えたら ↑ キー、短く見えたら ↓ キーを押してください。";
    return "↑ ↓ キーで外向図形の長さを内向図形と等しく見えるように調節し、Enter キーで次へ進んでください。";
}

} // namespace ml

/*
 * Builds the texts shown while an experiment runs and when it ends, and decides which controls are
 * locked meanwhile. The progress functions return a bare count; experimentProgress extends such a
 * count with the resume note and the record file, so both displays share one wording. The
 * instruction texts are chosen by trial method and number of categories. No state is kept between
 * calls.
 */
#include "form/experiment_mode.h"

#include "form/recording_label.h"
#include "form/setting_controls.h"

namespace ml {

bool lockedInExperiment(ControlId control) noexcept
{
    if (control == ControlId::Button1)
        return true;
    // The setting fields come from the settings' own table, so a setting added there is locked
    // too; the one for OutwardLength stays usable. A control without a setting is not locked.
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
    return experimentProgress(participantProgress(trial, trials), recordFileName, resumed);
}

std::string experimentProgress(const std::string& progress, const std::string& recordFileName, bool resumed)
{
    std::string text = progress;
    if (resumed)
        text += "（前回の続き）";
    if (!recordFileName.empty())
        text += "　" + recordingLabel(recordFileName);
    return text;
}

std::string limitsProgress(std::size_t started, std::size_t planned)
{
    return "系列 " + std::to_string(started) + " / " + std::to_string(planned);
}

std::string staircaseProgress(std::size_t presentations)
{
    return "試行 " + std::to_string(presentations);
}

std::string experimentEndMessage(std::size_t trials)
{
    return "実験が終わりました（" + std::to_string(trials) + " 試行）。";
}

std::string adaptiveEndMessage(const AdaptiveCourse& course)
{
    std::string text = experimentEndMessage(course.presentations());
    for (const AdaptiveEnding& ending : course.endings()) {
        std::string how;
        // Any staircase stop other than Reversals is worded as reaching the maximum number of
        // presentations.
        if (course.method() == TrialMethod::Staircase)
            how = ending.staircase == StaircaseStop::Reversals
                ? "反転 " + std::to_string(ending.reversals) + " 回で終了"
                : "最大試行数 " + std::to_string(ending.presentations) + " で終了";
        else if (ending.limits == LimitsEnd::AtLimit)
            how = "変化なし（長さの限界）";
        // A limits series that ended otherwise leaves how empty and gets no line. The condition is
        // a zero-based index shown from 1, so 1 reads 条件 2; the track number is shown as it is.
        if (!how.empty())
            text += "\n条件 " + std::to_string(ending.condition + 1) + " の系列 "
                + std::to_string(ending.track) + ": " + how;
    }
    return text;
}

InstructionLabels instructionLabels(TrialMethod method, int categories) noexcept
{
    // This test must come before the plain isJudged one, which also accepts three categories and
    // would leave out the Space key.
    if (isJudged(method) && categories == 3)
        return {"外向図形の見えの長さが", "内向図形より長ければ↑、", "短ければ↓、同じならSpace。",
                "↑↓キーとSpaceで判断"};
    if (isJudged(method))
        return {"外向図形の見えの長さが", "内向図形より長ければ↑、", "短ければ↓を押す。", "矢印↑↓キーで判断"};
    return {definitionOf(ControlId::Label6).text, definitionOf(ControlId::Label24).text,
            definitionOf(ControlId::Label33).text, definitionOf(ControlId::Label7).text};
}

std::string_view participantInstruction(TrialMethod method, int categories) noexcept
{
    if (isJudged(method) && categories == 3)
        return "外向図形が内向図形より長く見えたら ↑ キー、短く見えたら ↓ "
               "キー、同じに見えたらスペースキーを押してください。";
    if (isJudged(method))
        return "外向図形が内向図形より長く見えたら ↑ キー、短く見えたら ↓ キーを押してください。";
    return "↑ ↓ キーで外向図形の長さを内向図形と等しく見えるように調節し、Enter キーで次へ進んでください。";
}

} // namespace ml

#pragma once

#include "experiment/adaptive_course.h"
#include "form/form_definition.h"
#include "trial/trial_method.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ml {

/// Whether a control takes no input while an experiment runs: the setting
/// fields, the figure-type group and the draw button, so that the participant
/// cannot change the condition by mistake. The length control, 次の試行, the
/// save path and its button stay as they are.
bool lockedInExperiment(ControlId control) noexcept;

/// What Label32 shows during an experiment: its progress (「試行 3 / 24」),
/// 「（前回の続き）」 when the run resumed one that stopped short, and after
/// it the record file as a recorded run shows it.
std::string experimentProgress(std::size_t trial, std::size_t trials, const std::string& recordFileName,
                               bool resumed = false);

/// The same with an adaptive run's progress (limitsProgress, staircaseProgress).
std::string experimentProgress(const std::string& progress, const std::string& recordFileName, bool resumed);

/// An adaptive run's progress, on Label32 and the participant screen alike:
/// the method of limits counts its series (「系列 3 / 8」, the running one
/// included); a staircase, whose length is unknown in advance, its
/// presentations (「試行 12」).
std::string limitsProgress(std::size_t started, std::size_t planned);
std::string staircaseProgress(std::size_t presentations);

/// The box that ends an experiment: 「実験が終わりました（24 試行）。」
std::string experimentEndMessage(std::size_t trials);

/// The same for an adaptive run, with a line for each staircase track and
/// each limits series that ended without a transition, in the conditions'
/// order: 「条件 2 の系列 1: 反転 8 回で終了」, 「…: 最大試行数 50 で終了」,
/// 「…: 変化なし（長さの限界）」.
std::string adaptiveEndMessage(const AdaptiveCourse& course);

/// The window's instruction for a trial of a method: Label6, Label24 and
/// Label33 in turn, then Label7 under the length control. Adjustment's are
/// the window's own captions.
struct InstructionLabels {
    std::string_view label6;
    std::string_view label24;
    std::string_view label33;
    std::string_view label7;
};
/// A judgment of three categories (the method of limits') tells Space too.
InstructionLabels instructionLabels(TrialMethod method, int categories = 2) noexcept;

/// The participant screen's instruction line for a trial of a method, and
/// the one after the last trial.
std::string_view participantInstruction(TrialMethod method, int categories = 2) noexcept;
inline constexpr std::string_view kParticipantEndInstruction = "実験が終わりました。ありがとうございました。";

/// The participant screen's progress line: 「試行 3 / 24」, nothing more.
std::string participantProgress(std::size_t trial, std::size_t trials);

/// What Esc asks on the participant screen before it stops the experiment.
inline constexpr std::string_view kStopExperimentQuestion
    = "実験を中止しますか？ここまでの試行は記録されています。";

} // namespace ml

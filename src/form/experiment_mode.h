#pragma once

#include "form/form_definition.h"

#include <cstddef>
#include <string>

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

/// The box that ends an experiment: 「実験が終わりました（24 試行）。」
std::string experimentEndMessage(std::size_t trials);

} // namespace ml

#pragma once

#include "trial/trial_method.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ml {

struct ExperimentPlan;

/// How many of the plan's trials the record file at path already holds as
/// finished: rows of the same participant, conditions file, seed and (where
/// the file has the column) number of trials, not ended by closing the
/// window, counted up to the highest scheduled trial among them. A rerun of
/// a run that stopped short resumes after them instead of appending a second
/// schedule. A file that cannot be read, or holds none, gives 0.
std::size_t finishedExperimentTrials(const std::string& path, const std::string& participant,
                                     const ExperimentPlan& plan);

/// The same for a record file's whole text (the page keeps its run's rows
/// in the browser, not in a file).
std::size_t finishedExperimentTrialsIn(std::string_view text, const std::string& participant,
                                       const ExperimentPlan& plan);

/// An adaptive plan's answers the record file at path already holds, in the
/// order presented: the answered rows of the same participant, conditions
/// file, seed and method, by their scheduled number from 1 up to the first
/// one missing. Replayed into a new course they bring it to where the run
/// stopped; a presentation ended by closing the window has no answer and is
/// shown again. A file that cannot be read, or holds none, gives none.
std::vector<Judgment> recordedAdaptiveAnswers(const std::string& path, const std::string& participant,
                                              const ExperimentPlan& plan);

/// The same for a record file's whole text.
std::vector<Judgment> recordedAdaptiveAnswersIn(std::string_view text, const std::string& participant,
                                                const ExperimentPlan& plan);

} // namespace ml

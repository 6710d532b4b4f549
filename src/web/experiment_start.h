#pragma once

#include "experiment/experiment_plan.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ml::web {

/// The error box's text for ?experiment= naming no conditions file of the
/// page's own origin (another origin, a scheme, "//host/…"): nothing is fetched.
std::string refusedExperimentAddress(std::string_view address);

/// The error box's text for a conditions file the browser could not fetch.
std::string unreadableExperiment(std::string_view address, std::string_view reason);

/// The experiment of ?experiment=address&seed=…&order=…: the fetched bytes
/// read as the desktop reads a conditions file, the seed and order by the
/// desktop's option rules (an empty seed: from the clock). Either the plan
/// or the error box's text.
struct PageExperiment {
    std::optional<ExperimentPlan> plan;
    std::string fault;
};
PageExperiment pageExperiment(std::string_view bytes, const std::string& address, const std::string& seed,
                              const std::string& order);

} // namespace ml::web

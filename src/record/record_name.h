#pragma once

#include "record/record_time.h"

#include <string>
#include <string_view>

namespace ml {

/// The name of a run's record file when none is given:
/// "muller-lyer-<participant>-<date>-<time>.csv", the participant's part left
/// out when empty. Characters that no file name may hold on Windows or Linux
/// (path separators, `:*?"<>|`, control characters) become "_", so a
/// participant code cannot lead the file elsewhere.
std::string defaultRecordName(std::string_view participant, const WallTime& time);

} // namespace ml

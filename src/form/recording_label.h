#pragma once

#include <string>

namespace ml {

/// The text Label32 shows while recording into the file of that name.
std::string recordingLabel(const std::string& fileName);

} // namespace ml

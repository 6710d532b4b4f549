#pragma once

#include <string>

namespace ml::render {

/// The --help text: English, with each setting's Japanese field name from the
/// window beside its option, and its default.
std::string helpText();

} // namespace ml::render

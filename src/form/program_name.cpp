#include "form/program_name.h"

namespace ml {

std::string programTitle(std::string_view programPath)
{
    std::string_view name = programPath;
    if (const std::size_t slash = name.find_last_of("\\/"); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // A leading dot begins a name, not an ending.
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name.empty() ? kProgramName : name);
}

} // namespace ml

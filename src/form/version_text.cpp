/*
 * Both functions take the version from ML_VERSION, so the bare string and the full --version text
 * always agree.
 */
#include "form/version_text.h"

namespace ml {

const char* programVersion() noexcept
{
    return ML_VERSION;
}

std::string versionText(std::string_view program)
{
    return std::string(program) + " " + ML_VERSION + "\n"
        + "Copyright (c) 2026 The muller-lyer developers\n"
          "MIT License: free to use, copy, modify and distribute; no warranty.\n";
}

} // namespace ml

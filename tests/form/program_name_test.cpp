#include "form/program_name.h"

#include <gtest/gtest.h>

namespace ml {
namespace {

TEST(ProgramName, TheTitleIsTheProgramFilesNameWithoutFolderAndEnding)
{
    // clang-format off
    const struct { const char* path; const char* title; } cases[] = {
        {"C:\\Program Files\\muller-lyer\\muller-lyer.exe", "muller-lyer"},
        {"Z:/tmp/build-win/src/win32/muller-lyer.exe",      "muller-lyer"},
        {"C:\\lab\\ml.v2\\trial.run.exe",                   "trial.run"},   // only the last ending goes
        {"C:\\lab.d\\ml",                                   "ml"},          // a dot in a folder is no ending
        {"C:\\lab\\.ml",                                    ".ml"},         // a leading dot starts the name
        {"muller-lyer.exe",                                 "muller-lyer"},
        {"",                                                "muller-lyer"}, // the system could not tell
        {"C:\\lab\\",                                       "muller-lyer"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(programTitle(c.path), c.title);
    }
}

} // namespace
} // namespace ml

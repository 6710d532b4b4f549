/*
 * Checks how a typed path becomes a file system path: a letter, a colon and a backslash at the
 * start are replaced by the home folder, and later backslashes become slashes. The table passes
 * the home folder in directly, while the HomeEnvironment tests set HOME and go through
 * homeFolder().
 */
#include "export/home_path.h"
#include "export/save_path.h"
#include "support/home_guard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

struct PathCase {
    const char* typed;
    const char* home;
    const char* expected;
};

TEST(SavePath, DrivePathsGoUnderHomeAndAllOthersStayAsTyped)
{
    // Only the full three-character prefix counts, so "c:" and "c:/stimulus.bmp" stay unchanged.
    // In "z:\x\\y" the prefix goes and each remaining backslash becomes one slash, giving
    // "/home/u/x//y". A home that ends in a slash gets no second one.
    const PathCase cases[] = {
        // clang-format off
        { "c:\\stimulus.bmp", "/home/u", "/home/u/stimulus.bmp" }, // the window's default
        { "C:\\a\\b.bmp", "/home/u", "/home/u/a/b.bmp" },
        { "z:\\x\\\\y", "/home/u", "/home/u/x//y" },
        { "c:\\", "/home/u", "/home/u/" }, // the home folder itself: not a file
        { "c:\\stimulus.bmp", "/home/u/", "/home/u/stimulus.bmp" },
        { "c:\\stimulus.bmp", "/", "/stimulus.bmp" },
        { "c:\\stimulus.bmp", "", "" }, // no home known: nothing to create
        { "c:", "/home/u", "c:" },
        { "c:stimulus.bmp", "/home/u", "c:stimulus.bmp" },
        { "c:/stimulus.bmp", "/home/u", "c:/stimulus.bmp" },
        { "cc:\\x", "/home/u", "cc:\\x" },
        { "1:\\x", "/home/u", "1:\\x" },
        { ":\\x", "/home/u", ":\\x" },
        { " c:\\x", "/home/u", " c:\\x" },
        { "/tmp/a\\b.bmp", "/home/u", "/tmp/a\\b.bmp" },
        { "刺激.bmp", "/home/u", "刺激.bmp" },
        { "", "/home/u", "" },
        // clang-format on
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "typed \"" << c.typed << "\", home \"" << c.home << '"');
        EXPECT_EQ(ml::fileSystemPath(c.typed, c.home), c.expected);
    }
}

/// Tests that set HOME, which is put back afterwards.
class HomeEnvironment : public testing::Test {
private:
    // A member, so it is built before each test body and destroyed after it, even when an
    // assertion ends the test early.
    ml::test::HomeGuard home_;
};

TEST_F(HomeEnvironment, HomeComesFromHomeVariable)
{
    ::setenv("HOME", "/srv/participant", 1);
    EXPECT_EQ(ml::homeFolder(), "/srv/participant");
    // Without a second argument the home folder comes from the environment.
    EXPECT_EQ(ml::fileSystemPath("c:\\stimulus.bmp"), "/srv/participant/stimulus.bmp");
}

TEST_F(HomeEnvironment, EmptyOrMissingHomeFallsBackToPasswordEntry)
{
    const passwd* entry = ::getpwuid(::getuid());
    if (entry == nullptr || entry->pw_dir == nullptr || *entry->pw_dir == '\0')
        GTEST_SKIP() << "this user has no password entry with a home folder";
    // Copied at once, since getpwuid returns storage that a later call may overwrite.
    const std::string fromEntry = entry->pw_dir;

    ::setenv("HOME", "", 1);
    // A HOME that is set but empty counts as missing.
    EXPECT_EQ(ml::homeFolder(), fromEntry);
    ::unsetenv("HOME");
    EXPECT_EQ(ml::homeFolder(), fromEntry);
}

} // namespace

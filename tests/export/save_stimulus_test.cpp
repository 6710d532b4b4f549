#include "export/save_stimulus.h"

#include "export/bmp_encoder.h"
#include "export/file_sink.h"
#include "platform/canvas/bitmap.h"
#include "platform/rtl/exception.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ml::test::readBytes;
using ml::test::TempFolder;
using Bytes = std::vector<std::uint8_t>;

const std::string kWriteError = "ストリームへの書き込みエラー";

std::string createError(const std::string& typed)
{
    return "ファイル " + typed + " を作成できません";
}

ml::Bitmap stimulus(ml::Rgb corner)
{
    ml::Bitmap bitmap(600, 400);
    bitmap.setPixel(0, 0, corner);
    bitmap.setPixel(599, 399, corner);
    return bitmap;
}

/// The message saving throws, or nullopt when it succeeds.
std::optional<std::string> saveError(
    const ml::Bitmap& bitmap, const std::string& typed, ml::FileSink& sink = ml::systemFileSink())
{
    try {
        ml::saveStimulus(bitmap, typed, sink);
    } catch (const ml::Exception& e) {
        return e.what();
    }
    return std::nullopt;
}

TEST(SaveStimulus, AnyNameReceivesTheBmpBytes)
{
    TempFolder folder;
    const ml::Bitmap bitmap = stimulus(0x123456);
    const Bytes expected = ml::encodeBmp24(bitmap);
    for (const char* name : { "stimulus.bmp", "stimulus.png", "no_extension", "刺激 1.txt", ".hidden" }) {
        SCOPED_TRACE(name);
        const std::string path = folder / name;
        ASSERT_EQ(saveError(bitmap, path), std::nullopt);
        const Bytes written = readBytes(path);
        EXPECT_EQ(written.size(), 720054u);
        EXPECT_EQ(written, expected);
    }
    EXPECT_EQ(folder.entries().size(), 5u) << "a temporary file was left behind";
}

TEST(SaveStimulus, SavingTwiceLeavesTheSecondImage)
{
    TempFolder folder;
    const std::string path = folder / "stimulus.bmp";
    ASSERT_EQ(saveError(stimulus(0x0000FF), path), std::nullopt);
    ASSERT_EQ(saveError(stimulus(0xFF0000), path), std::nullopt);

    const Bytes written = readBytes(path);
    ASSERT_EQ(written.size(), 720054u);
    EXPECT_EQ(written[54 + 3 * 599 + 2], 0xFF); // bottom-right pixel's red byte
    EXPECT_EQ(written[54 + 3 * 599], 0x00); // and its blue byte
    EXPECT_EQ(folder.entries(), std::set<std::string> { "stimulus.bmp" });
}

TEST(SaveStimulus, DrivePathsWriteUnderHome)
{
    TempFolder home;
    std::filesystem::create_directory(home / "sub");
    const char* savedHome = std::getenv("HOME");
    const std::optional<std::string> restore
        = savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
    ::setenv("HOME", home.path().c_str(), 1);

    const ml::Bitmap bitmap = stimulus(0x010203);
    EXPECT_EQ(saveError(bitmap, "c:\\stimulus.bmp"), std::nullopt);
    EXPECT_EQ(saveError(bitmap, "D:\\sub\\other.bmp"), std::nullopt);
    EXPECT_EQ(saveError(bitmap, "c:\\missing\\x.bmp"), createError("c:\\missing\\x.bmp"));

    restore ? ::setenv("HOME", restore->c_str(), 1) : ::unsetenv("HOME");
    EXPECT_EQ(readBytes(home / "stimulus.bmp").size(), 720054u);
    EXPECT_EQ(readBytes(home / "sub/other.bmp").size(), 720054u);
}

TEST(SaveStimulus, PathsThatNameNoCreatableFileGiveTheCreateError)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "sub");
    ml::test::writeBytes(folder / "plain", { 1, 2, 3 });
    const std::set<std::string> before = folder.entries();

    const std::string cases[] = {
        folder / "missing/stimulus.bmp", // missing folder
        folder / "sub", // a folder's name
        folder / "sub/", // a folder's name, as a folder
        folder / "sub/..", // a folder's name, by "…"
        folder / "plain/stimulus.bmp", // a file used as a folder
        "", // empty path
        folder / std::string(300, 'x'), // a name too long for the system
    };
    for (const std::string& typed : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(saveError(stimulus(0), typed), createError(typed));
    }
    EXPECT_EQ(folder.entries(), before);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "sub"));
    EXPECT_EQ(readBytes(folder / "plain"), (Bytes { 1, 2, 3 }));
}

/// Runs check in a child process that cannot override permission bits: as
/// root, the child becomes "nobody" first. Returns the child's exit code, or
/// nullopt when root's privileges cannot be given up here.
std::optional<int> runUnprivileged(const std::function<int()>& check)
{
    constexpr int kCannotDrop = 99;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(kCannotDrop);
        ::_exit(check());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)
        || WEXITSTATUS(status) == kCannotDrop)
        return std::nullopt;
    return WEXITSTATUS(status);
}

TEST(SaveStimulus, NoPermissionGivesTheCreateErrorAndKeepsTheOldFile)
{
    TempFolder folder;
    // Reachable by "nobody": a read-only folder, and a read-only file in a
    // folder open to all.
    ::chmod(folder.path().c_str(), 0755);
    std::filesystem::create_directory(folder / "readonly");
    std::filesystem::create_directory(folder / "open");
    ::chmod((folder / "readonly").c_str(), 0555);
    ::chmod((folder / "open").c_str(), 0777);
    const std::string lockedFile = folder / "open/locked.bmp";
    ml::test::writeBytes(lockedFile, { 7, 7, 7 });
    ::chmod(lockedFile.c_str(), 0444);

    for (const std::string& typed : { folder / "readonly/stimulus.bmp", lockedFile }) {
        SCOPED_TRACE(typed);
        const std::optional<int> outcome = runUnprivileged([&typed] {
            const std::optional<std::string> error = saveError(stimulus(0), typed);
            return !error ? 1 : *error == createError(typed) ? 0 : 2;
        });
        if (!outcome)
            GTEST_SKIP() << "running as root, and the test cannot switch to an unprivileged user "
                            "for whom permission bits apply";
        EXPECT_EQ(*outcome, 0) << "1: the save succeeded, 2: another message";
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder / "readonly"));
    EXPECT_EQ(readBytes(lockedFile), (Bytes { 7, 7, 7 }));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "open"), {}), 1)
        << "a temporary file was left behind";
}

/// Passes calls on to the real file until a set point, then fails the way a
/// full disk does.
class FailingSink final : public ml::FileSink {
public:
    enum class Fail { Write, WriteNothing, Sync, Close, Never };

    FailingSink(Fail fail, std::size_t acceptBytes, std::size_t chunkBytes = SIZE_MAX, bool interrupt = false)
        : fail_(fail)
        , acceptBytes_(acceptBytes)
        , chunkBytes_(chunkBytes)
        , interrupt_(interrupt)
    {
    }

    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (interrupt_ && (interrupted_ = !interrupted_)) {
            errno = EINTR;
            return -1;
        }
        if ((fail_ == Fail::Write || fail_ == Fail::WriteNothing) && written_ >= acceptBytes_) {
            errno = ENOSPC;
            return fail_ == Fail::Write ? -1 : 0;
        }
        std::size_t limit = std::min(size, chunkBytes_);
        if (fail_ == Fail::Write || fail_ == Fail::WriteNothing)
            limit = std::min(limit, acceptBytes_ - written_);
        const ssize_t n = ml::systemFileSink().write(fd, data, limit);
        if (n > 0)
            written_ += static_cast<std::size_t>(n);
        return n;
    }
    int sync(int fd) override
    {
        if (fail_ == Fail::Sync) {
            errno = EIO;
            return -1;
        }
        return ml::systemFileSink().sync(fd);
    }
    int close(int fd) override
    {
        const int result = ml::systemFileSink().close(fd);
        if (fail_ == Fail::Close) {
            errno = ENOSPC;
            return -1;
        }
        return result;
    }

private:
    Fail fail_;
    std::size_t acceptBytes_;
    std::size_t chunkBytes_;
    bool interrupt_;
    bool interrupted_ = false;
    std::size_t written_ = 0;
};

struct WriteFailure {
    const char* name;
    FailingSink::Fail fail;
    std::size_t acceptBytes;
};

TEST(SaveStimulus, WriteThatStopsShortGivesTheWriteErrorAndKeepsTheOldFile)
{
    const WriteFailure failures[] = {
        { "disk full at once", FailingSink::Fail::Write, 0 },
        { "disk full inside the header", FailingSink::Fail::Write, 20 },
        { "disk full inside the pixels", FailingSink::Fail::Write, 400000 },
        { "one byte short", FailingSink::Fail::Write, 720053 },
        { "device takes no more", FailingSink::Fail::WriteNothing, 65536 },
        { "flush fails", FailingSink::Fail::Sync, 0 },
        { "close reports a late failure", FailingSink::Fail::Close, 0 },
    };
    for (const WriteFailure& failure : failures) {
        SCOPED_TRACE(failure.name);
        TempFolder folder;
        const std::string path = folder / "stimulus.bmp";
        ASSERT_EQ(saveError(stimulus(0x0000FF), path), std::nullopt);
        const Bytes before = readBytes(path);

        FailingSink sink(failure.fail, failure.acceptBytes);
        EXPECT_EQ(saveError(stimulus(0xFF0000), path, sink), kWriteError);
        EXPECT_EQ(readBytes(path), before);
        EXPECT_EQ(folder.entries(), std::set<std::string> { "stimulus.bmp" });

        // With no earlier file, nothing at all is left.
        FailingSink again(failure.fail, failure.acceptBytes);
        EXPECT_EQ(saveError(stimulus(0xFF0000), folder / "new.bmp", again), kWriteError);
        EXPECT_EQ(folder.entries(), std::set<std::string> { "stimulus.bmp" });
    }
}

TEST(SaveStimulus, PartialAndInterruptedWritesAreCarriedOn)
{
    TempFolder folder;
    const std::string path = folder / "stimulus.bmp";
    const ml::Bitmap bitmap = stimulus(0xABCDEF);
    FailingSink sink(FailingSink::Fail::Never, 0, 4093, true);
    ASSERT_EQ(saveError(bitmap, path, sink), std::nullopt);
    EXPECT_EQ(readBytes(path), ml::encodeBmp24(bitmap));
}

TEST(SaveStimulus, RealFullDeviceGivesTheWriteError)
{
    // A device has no folder entry to rename over, so it is written in place;
    // /dev/full fails every write with ENOSPC.
    struct stat device { };
    if (::stat("/dev/full", &device) != 0 || !S_ISCHR(device.st_mode))
        GTEST_SKIP() << "no /dev/full on this system";
    EXPECT_EQ(saveError(stimulus(0), "/dev/full"), kWriteError);
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}

struct ModeCase {
    mode_t umask;
    std::optional<mode_t> existing;
    mode_t expected;
};

TEST(SaveStimulus, PermissionsAreThoseOfAPlainCreateOrOfTheReplacedFile)
{
    const ModeCase cases[] = {
        { 022, std::nullopt, 0644 },
        { 077, std::nullopt, 0600 },
        { 002, std::nullopt, 0664 },
        { 022, 0640, 0640 },
        { 077, 0666, 0666 },
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << c.umask);
        TempFolder folder;
        const std::string path = folder / "stimulus.bmp";
        if (c.existing) {
            ml::test::writeBytes(path, { 1 });
            ::chmod(path.c_str(), *c.existing);
        }
        const mode_t saved = ::umask(c.umask);
        const std::optional<std::string> error = saveError(stimulus(0), path);
        ::umask(saved);
        ASSERT_EQ(error, std::nullopt);
        struct stat written { };
        ASSERT_EQ(::stat(path.c_str(), &written), 0);
        EXPECT_EQ(written.st_mode & 0777, c.expected) << std::oct << (written.st_mode & 0777);
    }
}

} // namespace

#include "export/bmp_encoder.h"
#include "export/file_sink.h"
#include "export/save_stimulus.h"
#include "platform/canvas/bitmap.h"
#include "platform/rtl/exception.h"
#include "support/save_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <windows.h>

// Saving on Windows: the typed path is used as it stands, and the old file is
// replaced only by a complete new one.

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

/// A fresh folder under the temporary folder, removed when the test ends.
class WinTempFolder : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string unique
            = std::to_string(::GetCurrentProcessId()) + "_" + std::to_string(::GetTickCount64());
        root_ = fs::temp_directory_path() / ("ml_export_" + unique);
        fs::create_directories(root_);
    }
    void TearDown() override
    {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root_, ignored))
            ::SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(root_, ignored);
    }

    /// The path of name inside the folder, in UTF-8 with "\" separators, as typed.
    std::string typed(const std::string& name) const
    {
        const std::u8string folder = root_.u8string();
        return std::string(folder.begin(), folder.end()) + "\\" + name;
    }
    fs::path path(const std::string& name) const { return root_ / fs::u8path(name); }

    std::size_t entryCount() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(root_), fs::directory_iterator()));
    }

    fs::path root_;
};

Bytes readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using ml::test::saveError;
using ml::test::stimulus;

/// Writes the first bytes and then reports a full disk.
class FullDiskSink final : public ml::FileSink {
public:
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (written_ > 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t n = ml::systemFileSink().write(fd, data, size < 1000 ? size : 1000);
        written_ += n;
        return n;
    }
    int sync(int fd) override { return ml::systemFileSink().sync(fd); }
    int close(int fd) override { return ml::systemFileSink().close(fd); }

private:
    ssize_t written_ = 0;
};

TEST_F(WinTempFolder, SavingWritesTheBmpBytesUnderAnyNameAndReplacesTheOldFile)
{
    const ml::Bitmap first = stimulus(0x0000FF);
    const ml::Bitmap second = stimulus(0xFF0000);
    for (const char* name : {"stimulus.bmp", "刺激 1.txt", "no_extension"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(saveError(first, typed(name)), std::nullopt);
        ASSERT_EQ(saveError(second, typed(name)), std::nullopt);
        const Bytes written = readBytes(path(name));
        EXPECT_EQ(written.size(), 720054u);
        EXPECT_EQ(written, ml::encodeBmp24(second));
    }
    EXPECT_EQ(entryCount(), 3u) << "a temporary file was left behind";
}

TEST_F(WinTempFolder, ForwardSlashesAndRelativeNamesAreUsedAsTyped)
{
    const std::u8string folder = root_.generic_u8string();
    const std::string slashed = std::string(folder.begin(), folder.end()) + "/forward.bmp";
    ASSERT_EQ(saveError(stimulus(0x00FF00), slashed), std::nullopt);
    EXPECT_EQ(readBytes(path("forward.bmp")).size(), 720054u);

    const fs::path before = fs::current_path();
    fs::current_path(root_);
    const std::optional<std::string> error = saveError(stimulus(0x00FF00), "relative.bmp");
    fs::current_path(before);
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(readBytes(path("relative.bmp")).size(), 720054u);
}

TEST_F(WinTempFolder, PathsThatCannotBeCreatedReportTheTypedPathAndLeaveNothing)
{
    fs::create_directory(path("folder"));
    std::ofstream(path("locked.bmp")) << "old";
    ::SetFileAttributesW(path("locked.bmp").c_str(), FILE_ATTRIBUTE_READONLY);

    const std::string cases[] = {
        "",
        typed("missing\\stimulus.bmp"),
        typed("folder"),
        typed("folder\\"),
        typed("bad|name.bmp"),
        typed("locked.bmp"),
    };
    for (const std::string& typedPath : cases) {
        SCOPED_TRACE(typedPath);
        EXPECT_EQ(saveError(stimulus(0), typedPath), "ファイル " + typedPath + " を作成できません");
    }
    EXPECT_EQ(readBytes(path("locked.bmp")), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(entryCount(), 2u) << "a temporary file was left behind";
}

TEST_F(WinTempFolder, AWriteThatStopsShortKeepsTheOldFile)
{
    const std::string target = typed("stimulus.bmp");
    ASSERT_EQ(saveError(stimulus(0x0000FF), target), std::nullopt);
    const Bytes before = readBytes(path("stimulus.bmp"));

    FullDiskSink fullDisk;
    EXPECT_EQ(saveError(stimulus(0xFF0000), target, fullDisk), "ストリームへの書き込みエラー");
    EXPECT_EQ(readBytes(path("stimulus.bmp")), before);
    EXPECT_EQ(entryCount(), 1u) << "the partial file was left behind";
}

} // namespace

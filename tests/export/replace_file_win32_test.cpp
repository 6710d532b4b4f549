/*
 * Saves stimuli to real Windows paths and then checks the error text, the bytes on disk and the
 * number of entries left in the folder. The WinTempFolder fixture gives each test its own folder,
 * with typed() building the UTF-8 path handed to the save and path() the matching path for
 * inspecting the result. A save that works yields nullopt from saveError, a failed one its
 * message. FullDiskSink breaks a save midway, and the OddTarget table runs set-up, save and check
 * for targets that are locked, linked or very deep.
 */
#include "export/bmp_encoder.h"
#include "export/file_sink.h"
#include "export/save_stimulus.h"
#include "platform/canvas/bitmap.h"
#include "platform/rtl/exception.h"
#include "platform/win32/wide_text.h"
#include "support/save_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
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
        // The process id keeps concurrent runs apart and the tick count separates folders within
        // one run. Should two set-ups fall into the same tick, create_directories accepts a folder
        // that already exists.
        const std::string unique
            = std::to_string(::GetCurrentProcessId()) + "_" + std::to_string(::GetTickCount64());
        root_ = fs::temp_directory_path() / ("ml_export_" + unique);
        fs::create_directories(root_);
    }
    void TearDown() override { removeTree(L"\\\\?\\" + root_.wstring()); }

    /// Removes folder and all it holds, whatever the attributes and however
    /// long the paths inside.
    static void removeTree(const std::wstring& folder)
    {
        WIN32_FIND_DATAW entry{};
        // The search handle is closed before the folder itself is removed, because an open search
        // can keep the folder in use. RemoveDirectoryW needs an empty folder, hence the contents
        // go first.
        const HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &entry);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = entry.cFileName;
                // Entering "." or ".." would recurse into the same folder or climb out of it. In a
                // do-while loop, continue still evaluates the condition, so the search moves on to
                // the next entry.
                if (name == L"." || name == L"..")
                    continue;
                // The attributes are reset before deletion because DeleteFileW refuses a read-only
                // file, such as the locked.bmp that one test makes.
                const std::wstring inside = folder + L"\\" + name;
                ::SetFileAttributesW(inside.c_str(), FILE_ATTRIBUTE_NORMAL);
                const bool isFolder = entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
                const bool isLink = entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
                // A link to a folder is removed as a link and not entered, since recursing would
                // delete the files it points to. A link to a file takes the DeleteFileW branch,
                // which removes the link and leaves its target.
                if (isFolder && !isLink)
                    removeTree(inside);
                else if (isFolder)
                    ::RemoveDirectoryW(inside.c_str());
                else
                    ::DeleteFileW(inside.c_str());
            } while (::FindNextFileW(find, &entry));
            ::FindClose(find);
        }
        ::RemoveDirectoryW(folder.c_str());
    }

    /// The path of name inside the folder, in UTF-8 with "\" separators, as typed.
    std::string typed(const std::string& name) const
    {
        // u8string() may return a string of char8_t, which does not convert to std::string, so the
        // bytes are copied across. The name is appended unchecked, which lets tests pass
        // subfolders, trailing separators and forbidden characters.
        const std::u8string folder = root_.u8string();
        return std::string(folder.begin(), folder.end()) + "\\" + name;
    }
    // Decodes name as UTF-8 to match typed(); a plain narrow string would be read in the system's
    // code page and could name another file.
    fs::path path(const std::string& name) const { return root_ / fs::u8path(name); }

    // Counts files and folders directly inside root_, without descending, so a temporary file left
    // beside a target there raises the count.
    std::size_t entryCount() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(root_), fs::directory_iterator()));
    }

    fs::path root_;
};

Bytes readBytes(const fs::path& path)
{
    // Binary mode keeps line-end bytes unchanged. A file that cannot be opened gives an empty
    // result, which then fails the caller's comparison.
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
        // Reports failure as a system write does, with -1 and errno, once an earlier call has
        // stored something.
        if (written_ > 0) {
            errno = ENOSPC;
            return -1;
        }
        // Passes on at most 1000 bytes to the real file. Of a 720054-byte image, a part is
        // therefore on disk when the next call fails, and the save has a partial file to clean up.
        const ssize_t n = ml::systemFileSink().write(fd, data, size < 1000 ? size : 1000);
        written_ += n;
        return n;
    }
    bool waitWritable(int fd, int timeoutMs) override
    {
        return ml::systemFileSink().waitWritable(fd, timeoutMs);
    }
    int sync(int fd) override { return ml::systemFileSink().sync(fd); }
    int close(int fd) override { return ml::systemFileSink().close(fd); }

private:
    // Bytes accepted so far. It is not reset, so a sink serves for one failed save.
    ssize_t written_ = 0;
};

TEST_F(WinTempFolder, SavingWritesTheBmpBytesUnderAnyNameAndReplacesTheOldFile)
{
    const ml::Bitmap first = stimulus(0x0000FF);
    const ml::Bitmap second = stimulus(0xFF0000);
    // For each name the first save creates the file and the second replaces it. The names cover
    // non-ASCII letters, a space, a foreign extension and none at all.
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
    // The generic form separates folders with "/", so the whole path uses forward slashes.
    const std::u8string folder = root_.generic_u8string();
    const std::string slashed = std::string(folder.begin(), folder.end()) + "/forward.bmp";
    ASSERT_EQ(saveError(stimulus(0x00FF00), slashed), std::nullopt);
    EXPECT_EQ(readBytes(path("forward.bmp")).size(), 720054u);

    const fs::path before = fs::current_path();
    fs::current_path(root_);
    // The result is kept until the old working folder is back, because Windows does not remove a
    // folder that is a process's current one and TearDown has to delete root_.
    const std::optional<std::string> error = saveError(stimulus(0x00FF00), "relative.bmp");
    fs::current_path(before);
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(readBytes(path("relative.bmp")).size(), 720054u);
}

TEST_F(WinTempFolder, PathsThatCannotBeCreatedReportTheTypedPathAndLeaveNothing)
{
    fs::create_directory(path("folder"));
    // The temporary stream closes at the end of the statement, so "old" is on disk before the file
    // becomes read-only.
    std::ofstream(path("locked.bmp")) << "old";
    ::SetFileAttributesW(path("locked.bmp").c_str(), FILE_ATTRIBUTE_READONLY);

    // In order: an empty path, a missing parent folder, an existing folder without and with a
    // trailing separator, a character Windows forbids in names, and a read-only file.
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
    // The two entries are "folder" and "locked.bmp", both made by the test itself.
    EXPECT_EQ(entryCount(), 2u) << "a temporary file was left behind";
}

TEST_F(WinTempFolder, AWriteThatStopsShortKeepsTheOldFile)
{
    const std::string target = typed("stimulus.bmp");
    ASSERT_EQ(saveError(stimulus(0x0000FF), target), std::nullopt);
    const Bytes before = readBytes(path("stimulus.bmp"));

    FullDiskSink fullDisk;
    // The target could be created here, so the message is the stream write error and not the one
    // that names the path.
    EXPECT_EQ(saveError(stimulus(0xFF0000), target, fullDisk), "ストリームへの書き込みエラー");
    EXPECT_EQ(readBytes(path("stimulus.bmp")), before);
    EXPECT_EQ(entryCount(), 1u) << "the partial file was left behind";
}

const Bytes kOld = {'o', 'l', 'd'};

// Saves expects no error; CreateError expects the message that the typed path cannot be created.
enum class Outcome { Saves, CreateError };

/// A target another program or the file system makes awkward.
struct OddTarget {
    const char* what;
    /// Gives the path to type, or nullopt when this system cannot make the case.
    std::function<std::optional<std::string>()> setUp;
    Outcome outcome;
    // Runs after the save with the path from setUp, and inspects what is on disk.
    std::function<void(const std::string& typed)> check;
};

void writeOld(const fs::path& path)
{
    // The length 3 is the size of kOld. The stream closes with the statement, so holdOpen can open
    // the file afterwards without a clash.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kOld.data()), 3);
}

/// Opens path as another program would, sharing it as share says.
HANDLE holdOpen(const fs::path& path, DWORD share)
{
    // Neither caller passes FILE_SHARE_DELETE, so while the handle is open the file cannot be
    // deleted or renamed over.
    return ::CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
}

TEST_F(WinTempFolder, OddTargetsAreWrittenWherePossibleAndNeverLost)
{
    // Has to use the same colour as the save in the loop below, as the checks compare the file
    // with these bytes.
    const Bytes image = ml::encodeBmp24(stimulus(0x00FF00));
    // Shared by the set-up functions that open a file, the checks and the loop, so the file stays
    // held while the save runs.
    HANDLE held = INVALID_HANDLE_VALUE;
    // Can be called repeatedly: the handle is reset after closing, so a check and the loop may
    // both release it.
    const auto release = [&held] {
        if (held != INVALID_HANDLE_VALUE)
            ::CloseHandle(held);
        held = INVALID_HANDLE_VALUE;
    };
    // 30 folders of 10 characters: the file's folder is longer than MAX_PATH.
    std::string deep;
    // Each part is 10 characters and a backslash, so 30 of them add 330 characters, above the 260
    // of MAX_PATH.
    for (int i = 0; i < 30; ++i)
        deep += "folder" + std::to_string(1000 + i) + "\\";

    const OddTarget targets[] = {
        // clang-format off
        { "a folder path longer than MAX_PATH",
            [&]() -> std::optional<std::string> {
                // CreateDirectoryW makes one level per call, so the path grows folder by folder.
                // The prefix is needed once the path passes the limit.
                std::wstring made = L"\\\\?\\" + root_.wstring();
                for (int i = 0; i < 30; ++i) {
                    made += L"\\folder" + std::to_wstring(1000 + i);
                    if (!::CreateDirectoryW(made.c_str(), nullptr))
                        return std::nullopt;
                }
                return typed(deep + "stimulus.bmp");
            },
            Outcome::Saves,
            [&](const std::string& typedPath) {
                EXPECT_GT(typedPath.size(), static_cast<std::size_t>(MAX_PATH));
                const std::wstring file = L"\\\\?\\" + ml::widen(typedPath);
                // Opened through the prefixed path, because an ordinary open may fail at this
                // length.
                const HANDLE written = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
                ASSERT_NE(written, INVALID_HANDLE_VALUE);
                LARGE_INTEGER size{};
                ::GetFileSizeEx(written, &size);
                ::CloseHandle(written);
                EXPECT_EQ(size.QuadPart, 720054);
                const std::wstring folder = file.substr(0, file.rfind(L'\\'));
                WIN32_FIND_DATAW entry{};
                // entryCount() looks at root_ alone, so files beside the deep target are counted
                // here. The entries "." and ".." are directories and add nothing.
                const HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &entry);
                int files = 0;
                if (find != INVALID_HANDLE_VALUE) {
                    do
                        files += !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
                    while (::FindNextFileW(find, &entry));
                    ::FindClose(find);
                }
                EXPECT_EQ(files, 1) << "a temporary file was left behind";
            } },
        { "held open by a reader that lets others write, not replace: overwritten in place",
            [&]() -> std::optional<std::string> {
                writeOld(path("viewed.bmp"));
                // Sharing writes but not deletion blocks a rename over the file yet allows opening
                // it for writing, which leaves overwriting in place as the way to save.
                held = holdOpen(path("viewed.bmp"), FILE_SHARE_READ | FILE_SHARE_WRITE);
                return typed("viewed.bmp");
            },
            Outcome::Saves,
            [&](const std::string&) {
                release();
                EXPECT_EQ(readBytes(path("viewed.bmp")), image);
                EXPECT_EQ(entryCount(), 1u) << "a temporary file was left behind";
            } },
        { "held open by a program that lets no one write: the old file stays",
            [&]() -> std::optional<std::string> {
                writeOld(path("locked.bmp"));
                // Without FILE_SHARE_WRITE an open for writing fails as well, so neither way of
                // saving is open.
                held = holdOpen(path("locked.bmp"), FILE_SHARE_READ);
                return typed("locked.bmp");
            },
            Outcome::CreateError,
            [&](const std::string&) {
                release();
                EXPECT_EQ(readBytes(path("locked.bmp")), kOld);
                EXPECT_EQ(entryCount(), 1u) << "a temporary file was left behind";
            } },
        { "symbolic link to a file in another folder: the link stays",
            [&]() -> std::optional<std::string> {
                fs::create_directory(path("other"));
                writeOld(path("other/target.bmp"));
                // Wine 8 reports success but makes no link.
                if (!::CreateSymbolicLinkW(path("link.bmp").c_str(), path("other/target.bmp").c_str(), 0)
                    || !fs::is_symlink(path("link.bmp")))
                    return std::nullopt;
                return typed("link.bmp");
            },
            Outcome::Saves,
            [&](const std::string&) {
                // is_symlink looks at the link itself. Had the save replaced the link with a plain
                // file, this would fail even if the bytes were right.
                EXPECT_TRUE(fs::is_symlink(path("link.bmp")));
                EXPECT_EQ(readBytes(path("other/target.bmp")), image);
                // The two entries are the link and the folder "other".
                EXPECT_EQ(entryCount(), 2u) << "a temporary file was left behind";
            } },
        // clang-format on
    };
    for (const OddTarget& target : targets) {
        SCOPED_TRACE(target.what);
        // Starts each case in an empty folder, which the entry counts depend on. The table's
        // functions read root_ when called, so they see the new folder.
        TearDown();
        SetUp();
        const std::optional<std::string> typedPath = target.setUp();
        if (!typedPath) {
            std::cout << "skipped, this system cannot: " << target.what << '\n';
            // A set-up may have stopped partway, so any handle is given up before the next case.
            release();
            continue;
        }
        const std::optional<std::string> error = saveError(stimulus(0x00FF00), *typedPath);
        if (target.outcome == Outcome::Saves)
            EXPECT_EQ(error, std::nullopt);
        else
            EXPECT_EQ(error, "ファイル " + *typedPath + " を作成できません");
        target.check(*typedPath);
        // Closes a handle that the check left open; otherwise the next TearDown could not delete
        // the file.
        release();
    }
}

} // namespace

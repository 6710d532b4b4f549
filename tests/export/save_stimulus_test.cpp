/*
 * Exercises saving a stimulus bitmap as a BMP file by running real saves and then looking at the
 * bytes, messages, names, modes and attributes left on disk. Most checks go through saveError,
 * which yields nullopt for a successful save and otherwise the message to compare. Cases that
 * depend on permission bits set up their target in the test process, save in an unprivileged child
 * process, and inspect the result back in the parent. Two sinks stand between the save and the
 * system calls: one records file names and waits while driving a pipe's reader, the other fails or
 * shortens calls at a chosen point. The pipe reader's steps are tied to the sink's calls, so no
 * second thread or process is needed.
 */
#include "export/save_stimulus.h"

#include "export/bmp_encoder.h"
#include "export/file_sink.h"
#include "platform/canvas/bitmap.h"
#include "platform/rtl/exception.h"
#include "support/home_guard.h"
#include "support/run_in_child.h"
#include "support/save_helpers.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <iostream>
#include <iterator>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using ml::test::readBytes;
using ml::test::TempFolder;
using Bytes = std::vector<std::uint8_t>;

// Expected when the target could be opened but the image could not be fully stored. Unlike the
// create error, it carries no path.
const std::string kWriteError = "ストリームへの書き込みエラー";

// The message quotes the path exactly as typed, not as resolved: a failed save to a drive path
// must still show the drive letter and backslashes.
std::string createError(const std::string& typed)
{
    return "ファイル " + typed + " を作成できません";
}

using ml::test::saveError;
using ml::test::stimulus;

TEST(SaveStimulus, AnyNameReceivesTheBmpBytes)
{
    TempFolder folder;
    const ml::Bitmap bitmap = stimulus(0x123456);
    const Bytes expected = ml::encodeBmp24(bitmap);
    // The extension must not influence the format, so each name is compared with the same encoded
    // bytes. All five files stay in one folder, which is why the final entry count is 5.
    for (const char* name : {"stimulus.bmp", "stimulus.png", "no_extension", "刺激 1.txt", ".hidden"}) {
        SCOPED_TRACE(name);
        const std::string path = folder / name;
        ASSERT_EQ(saveError(bitmap, path), std::nullopt);
        const Bytes written = readBytes(path);
        // A 54-byte header plus 720000 bytes of pixels. At 3 bytes per pixel a 600-pixel row takes
        // 1800 bytes, already a multiple of 4, so rows need no padding and 400 of them fit.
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
    // BMP stores the bottom row first and each pixel as blue, green, red. The last pixel of the
    // first stored row therefore starts at 54 + 1797 = 1851, with its red byte at 1853. The first
    // image, 0x0000FF, would give the opposite values here.
    EXPECT_EQ(written[54 + 3 * 599 + 2], 0xFF); // bottom-right pixel's red byte
    EXPECT_EQ(written[54 + 3 * 599], 0x00);     // and its blue byte
    EXPECT_EQ(folder.entries(), std::set<std::string>{"stimulus.bmp"});
}

TEST(SaveStimulus, DrivePathsWriteUnderHome)
{
    TempFolder home;
    std::filesystem::create_directory(home / "sub");
    {
        // The inner block limits the guard's life to the saves. The checks after it use the
        // folder's own path and so do not depend on HOME.
        const ml::test::HomeGuard keepHome;
        ::setenv("HOME", home.path().c_str(), 1);

        const ml::Bitmap bitmap = stimulus(0x010203);
        // Both drive letters, in either case, lead to the same root, and backslashes separate
        // folders: "D:\\sub\\other.bmp" ends up as sub/other.bmp under HOME. The third path shows
        // that a missing folder is not created.
        EXPECT_EQ(saveError(bitmap, "c:\\stimulus.bmp"), std::nullopt);
        EXPECT_EQ(saveError(bitmap, "D:\\sub\\other.bmp"), std::nullopt);
        EXPECT_EQ(saveError(bitmap, "c:\\missing\\x.bmp"), createError("c:\\missing\\x.bmp"));
    }
    EXPECT_EQ(readBytes(home / "stimulus.bmp").size(), 720054u);
    EXPECT_EQ(readBytes(home / "sub/other.bmp").size(), 720054u);
}

TEST(SaveStimulus, PathsThatNameNoCreatableFileGiveTheCreateError)
{
    TempFolder folder;
    std::filesystem::create_directory(folder / "sub");
    ml::test::writeBytes(folder / "plain", {1, 2, 3});
    // Taken after the set-up, so that a leftover from any failed save below shows as a difference.
    const std::set<std::string> before = folder.entries();

    const std::string cases[] = {
        folder / "missing/stimulus.bmp", // missing folder
        folder / "sub",                  // a folder's name
        folder / "sub/",                 // a folder's name, as a folder
        folder / "sub/..",               // a folder's name, by "…"
        folder / "plain/stimulus.bmp",   // a file used as a folder
        "",                              // empty path
        folder / std::string(300, 'x'),  // a name too long for the system
    };
    for (const std::string& typed : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(saveError(stimulus(0), typed), createError(typed));
    }
    EXPECT_EQ(folder.entries(), before);
    // The entry set covers only the top level, so a file left inside "sub" has to be looked for
    // separately.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "sub"));
    EXPECT_EQ(readBytes(folder / "plain"), (Bytes{1, 2, 3}));
}

/// Runs check in a child process that cannot override permission bits: as
/// root, the child becomes "nobody" first. Returns how the child ended, or
/// nullopt when there is no child process here or root's privileges cannot be
/// given up.
std::optional<ml::test::ChildEnd> runUnprivileged(const std::function<int()>& check)
{
    // Must differ from the codes the checks return themselves (0 to 5 in this file), or a failed
    // privilege drop would be taken for a test result.
    constexpr int kCannotDrop = 99;
    const std::optional<ml::test::ChildEnd> end = ml::test::runInChild([&check] {
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. Supplementary groups go first because they could still grant access that
        // "nobody" should not have. For an ordinary user the whole chain is skipped.
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            return kCannotDrop;
        return check();
    });
    if (!end || *end == ml::test::exitedWith(kCannotDrop))
        return std::nullopt;
    return end;
}

/// Strict UTF-8: no cut, overlong or surrogate sequences.
bool isUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length. For 0xE5, the first byte of "刺", the
        // shift by 4 leaves 0xE and so 3; a stray continuation byte such as 0x88 matches no
        // pattern and gives 0.
        const std::size_t length = byte < 0x80 ? 1
            : (byte >> 5) == 0x6               ? 2
            : (byte >> 4) == 0xE               ? 3
            : (byte >> 3) == 0x1E              ? 4
                                               : 0;
        // Rejecting a sequence that runs past the end also keeps the inner loop's reads inside the
        // text.
        if (length == 0 || i + length > text.size())
            return false;
        // The mask keeps the lead byte's payload bits: for length 3 it is 0x7F >> 3 = 0x0F. "刺"
        // (E5 88 BA) starts as 5, becomes 0x148 after the second byte and 0x523A after the third.
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by sequence length; entry 0 only fills the place. A value below its entry was
        // encoded with too many bytes: C0 AF decodes to 0x2F, which is under 0x80, and is refused.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

/// The reading end of a named pipe, held in the saving process itself and
/// moved by the sink: each time the save writes or waits, it takes what the
/// pipe holds, up to `take` bytes, and then closes. With take 0 it holds the
/// pipe open and never reads. The steps follow the save's own, so the case
/// is the same on every run.
class PipeReader {
public:
    // Opens nothing yet. The object is built in the parent, but open() is called in the child: a
    // reading end also held by the parent would keep the pipe alive after the child closed its
    // own, and the write would not fail.
    PipeReader(std::string path, std::size_t take)
        : path_(std::move(path))
        , take_(take)
    {
    }
    ~PipeReader()
    {
        // read() sets the descriptor back to -1 when it closes it, so it is not closed twice.
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would own the same descriptor and close it a second time.
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    /// Opens the pipe for reading, without waiting for a writer; false when it
    /// cannot.
    bool open()
    {
        // A blocking open would wait for a writer, and the only writer is the save that this same
        // process starts afterwards. The flag also makes reads return at once when the pipe is
        // empty.
        fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        return fd_ >= 0;
    }

    /// Takes what the pipe holds, up to what is left of take; closes once it
    /// has taken all.
    void read()
    {
        // Take 0 has to leave here: further down, taken_ == take_ would hold at once (0 == 0) and
        // close a pipe that is meant to stay open.
        if (fd_ < 0 || take_ == 0)
            return;
        char buffer[4096];
        while (taken_ < take_) {
            const ssize_t n = ::read(fd_, buffer, std::min(sizeof buffer, take_ - taken_));
            // An empty pipe ends this turn, not the reading; taken_ keeps the progress for the
            // next call.
            if (n <= 0)
                break;
            taken_ += static_cast<std::size_t>(n);
        }
        // Closing the only reading end makes the save's next write fail with EPIPE. With take
        // 1000, the first write finds the pipe empty and puts bytes in; a later call takes 1000 of
        // them and closes.
        if (taken_ == take_) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    std::string path_;
    std::size_t take_;
    std::size_t taken_ = 0;
    int fd_ = -1;
};

/// The real calls, noting the name of every file written to and whether the
/// save ever asked to wait without a bound.
class NameRecordingSink final : public ml::FileSink {
public:
    explicit NameRecordingSink(PipeReader* reader)
        : reader_(reader)
    {
    }

    // The sink receives only a descriptor, so the name is looked up through /proc while the file
    // is open; a temporary file's name could not be found out after the save. If the lookup fails,
    // an empty name is recorded, which passes the UTF-8 check.
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (reader_)
            reader_->read();
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        std::error_code error;
        names.insert(std::filesystem::read_symlink(link, error).filename().string());
        return ml::systemFileSink().write(fd, data, size);
    }
    // The real wait, cut short: a reader that never reads fails the save
    // without the table waiting out the full patience.
    bool waitWritable(int fd, int timeoutMs) override
    {
        if (reader_)
            reader_->read();
        // Stays set once a negative timeout has been seen, whatever later waits ask for.
        waitedWithoutBound = waitedWithoutBound || timeoutMs < 0;
        // Negative timeouts and those above 200 ms become 200; shorter ones pass unchanged, so -1
        // and 5000 both give 200 while 50 stays 50.
        return ml::systemFileSink().waitWritable(fd, timeoutMs < 0 || timeoutMs > 200 ? 200 : timeoutMs);
    }
    int sync(int fd) override { return ml::systemFileSink().sync(fd); }
    int close(int fd) override { return ml::systemFileSink().close(fd); }

    std::set<std::string> names;
    bool waitedWithoutBound = false;

private:
    // Not owned, and null for targets that are not driven through a pipe reader.
    PipeReader* reader_;
};

std::string repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Three bytes cannot be confused with an image of 720054, so comparing with them tells an
// untouched file from a rewritten or partly written one.
const Bytes kOld = {7, 7, 7};

// Saves expects no message, CreateError the one quoting the typed path, and WriteError the fixed
// one.
enum class Outcome { Saves, CreateError, WriteError };

/// A target as an ordinary user meets it, set up by root in a folder holding
/// "readonly" (0555) and "open" (0777).
struct OddTarget {
    const char* what;
    /// Gives the path to type, or nullopt when this system cannot make the case.
    std::function<std::optional<std::string>(const TempFolder&)> setUp;
    Outcome outcome;
    // Runs in the parent after the child has ended, so it still has the rights the test was
    // started with.
    std::function<void(const TempFolder&, const std::string& typed)> check;
    // Last and defaulted, so that only the case which needs a limit has to name one.
    rlim_t fileSizeLimit = RLIM_INFINITY; // for the saving process
};

/// A POSIX access ACL in the attribute's own form: a version, then per entry
/// its tag, permission bits and id.
std::string accessAcl(std::initializer_list<std::array<std::uint32_t, 3>> entries)
{
    std::string value;
    // Writes the low byte first, as the attribute requires on every machine: put(2, 4) gives 02 00
    // 00 00. Five entries of 8 bytes after the 4-byte version make 44 bytes.
    const auto put = [&value](std::uint32_t field, int bytes) {
        for (int i = 0; i < bytes; ++i)
            value += static_cast<char>(field >> (8 * i));
    };
    put(2, 4);
    for (const auto& [tag, permissions, id] : entries) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    }
    return value;
}

std::optional<std::string> attribute(const std::string& path, const char* name)
{
    // A value longer than 4096 bytes makes the call fail and reads as nullopt, just like a missing
    // attribute.
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0)
        return std::nullopt;
    value.resize(static_cast<std::size_t>(size));
    return value;
}

// Compares the text stored in the link without following it, so it also works for relative,
// dangling and self-referring links.
bool isLinkTo(const std::string& path, const std::string& target)
{
    std::error_code error;
    return std::filesystem::is_symlink(path, error) && std::filesystem::read_symlink(path, error) == target;
}

// Counts direct children only. Links count as entries themselves, even when their target does not
// exist.
std::size_t entryCount(const std::string& folder)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(SaveStimulus, OddTargetsGetWhatAPlainOverwriteWouldGive)
{
    // Must use the same colour as the save in the child below, since the checks compare files with
    // these bytes.
    const Bytes image = ml::encodeBmp24(stimulus(0x00FF00));
    // Names of 255 bytes, the longest a folder takes: the temporary file keeps
    // a shorter stem of the name, which must not end inside a character.
    const std::string japanese255 = repeat("刺", 85);
    // One byte plus 84 characters of 3 bytes is 253. The first 240 bytes hold "a", 79 whole
    // characters (237 bytes) and 2 bytes of the next one. In the 255-byte name, 240 is exactly 80
    // characters, so that name alone would not show a bad cut.
    const std::string japanese253 = "a" + repeat("刺", 84); // a cut at 240 lands mid-character
    // Filled by the set-up of the pipe cases and reset by their checks. Left filled, it would make
    // the next case's child open a pipe that belongs to another folder.
    std::optional<PipeReader> reader;
    // Owner rw, "nobody" rw, group r, mask rw, others nothing.
    const std::string acl
        = accessAcl({{0x01, 6, ~0u}, {0x02, 6, 65534}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 0, ~0u}});

    // The entries hold references to the locals above, so the table must not outlive this test.
    // Set-ups run before privileges are dropped: started as root, they make files that belong to
    // root and not to the saving user.
    const OddTarget targets[] = {
        // clang-format off
        { "new file in a read-only folder",
            [](const TempFolder& f) { return f / "readonly/stimulus.bmp"; }, Outcome::CreateError,
            [](const TempFolder& f, const std::string&) { EXPECT_EQ(entryCount(f / "readonly"), 0u); } },
        { "read-only file",
            [](const TempFolder& f) {
                // The folder is writable, so a rename over the file would succeed despite mode
                // 0444. The case demands that the file's own permission decides.
                ml::test::writeBytes(f / "open/locked.bmp", kOld);
                ::chmod((f / "open/locked.bmp").c_str(), 0444);
                return f / "open/locked.bmp";
            },
            Outcome::CreateError,
            [](const TempFolder& f, const std::string& typed) {
                EXPECT_EQ(readBytes(typed), kOld);
                EXPECT_EQ(entryCount(f / "open"), 1u) << "a temporary file was left behind";
            } },
        { "writable file in a read-only folder: overwritten in place",
            [](const TempFolder& f) {
                ::chmod((f / "readonly").c_str(), 0777);
                // An ordinary user cannot add a file to a 0555 folder either, so the folder is
                // opened up for this step and closed again afterwards. The save can then make no
                // temporary file beside the target.
                ml::test::writeBytes(f / "readonly/old.bmp", kOld);
                ::chmod((f / "readonly/old.bmp").c_str(), 0666);
                ::chmod((f / "readonly").c_str(), 0555);
                return f / "readonly/old.bmp";
            },
            Outcome::Saves,
            [&image](const TempFolder& f, const std::string& typed) {
                EXPECT_EQ(readBytes(typed), image);
                EXPECT_EQ(entryCount(f / "readonly"), 1u);
                struct stat written { };
                ASSERT_EQ(::stat(typed.c_str(), &written), 0);
                EXPECT_EQ(written.st_mode & 0777, 0666u);
                // The parent made the file, so its id is expected. When the tests run as root, a
                // file newly made by the child would belong to "nobody" instead.
                EXPECT_EQ(written.st_uid, ::geteuid()) << "in place, the file keeps its owner";
            } },
        { "another user's writable file in a sticky folder: overwritten in place",
            [](const TempFolder& f) {
                ::chmod((f / "open").c_str(), 01777); // like /tmp: only the owner may replace
                // Started as root, the child owns neither file nor folder: it may create a
                // temporary file here but not rename it over the target. The entry count checks
                // that such an attempt is cleaned up.
                ml::test::writeBytes(f / "open/shared.bmp", kOld);
                ::chmod((f / "open/shared.bmp").c_str(), 0666);
                return f / "open/shared.bmp";
            },
            Outcome::Saves,
            [&image](const TempFolder& f, const std::string& typed) {
                EXPECT_EQ(readBytes(typed), image);
                EXPECT_EQ(entryCount(f / "open"), 1u) << "a temporary file was left behind";
            } },
        { "symbolic link to a file in another folder: the link stays",
            [](const TempFolder& f) {
                std::filesystem::create_directory(f / "other");
                ::chmod((f / "other").c_str(), 0777);
                ml::test::writeBytes(f / "other/target.bmp", kOld);
                ::chmod((f / "other/target.bmp").c_str(), 0666);
                // The target is relative to the link's own folder, not to the working directory,
                // so the save has to resolve it from "open".
                std::filesystem::create_symlink("../other/target.bmp", f / "open/link.bmp");
                return f / "open/link.bmp";
            },
            Outcome::Saves,
            [&image](const TempFolder& f, const std::string& typed) {
                EXPECT_TRUE(isLinkTo(typed, "../other/target.bmp"));
                EXPECT_EQ(readBytes(f / "other/target.bmp"), image);
                EXPECT_EQ(entryCount(f / "open"), 1u);
                EXPECT_EQ(entryCount(f / "other"), 1u) << "a temporary file was left behind";
            } },
        { "dangling symbolic link: the file it names is made",
            [](const TempFolder& f) {
                // The two entries counted afterwards are the link and the file created through it.
                std::filesystem::create_symlink("new.bmp", f / "open/link.bmp");
                return f / "open/link.bmp";
            },
            Outcome::Saves,
            [&image](const TempFolder& f, const std::string& typed) {
                EXPECT_TRUE(isLinkTo(typed, "new.bmp"));
                EXPECT_EQ(readBytes(f / "open/new.bmp"), image);
                EXPECT_EQ(entryCount(f / "open"), 2u);
            } },
        { "symbolic link to itself",
            [](const TempFolder& f) {
                std::filesystem::create_symlink("loop.bmp", f / "open/loop.bmp");
                return f / "open/loop.bmp";
            },
            Outcome::CreateError,
            [](const TempFolder& f, const std::string& typed) {
                EXPECT_TRUE(isLinkTo(typed, "loop.bmp"));
                EXPECT_EQ(entryCount(f / "open"), 1u);
            } },
        { "named pipe with no reader: refused at once",
            [](const TempFolder& f) {
                ::mkfifo((f / "open/pipe").c_str(), 0666);
                ::chmod((f / "open/pipe").c_str(), 0666); // writable for all, whatever the umask
                // A plain open for writing would wait for a reader that never comes; the child's
                // alarm turns such a wait into a failure.
                return f / "open/pipe";
            },
            Outcome::CreateError,
            [](const TempFolder& f, const std::string& typed) {
                struct stat pipe { };
                // Only the entry is examined: opening the pipe for reading here would itself wait
                // for a writer.
                ASSERT_EQ(::lstat(typed.c_str(), &pipe), 0);
                EXPECT_TRUE(S_ISFIFO(pipe.st_mode));
                EXPECT_EQ(entryCount(f / "open"), 1u);
            } },
        { "device: written in place", [](const TempFolder&) { return std::string("/dev/null"); }, Outcome::Saves,
            [](const TempFolder&, const std::string& typed) {
                struct stat device { };
                ASSERT_EQ(::stat(typed.c_str(), &device), 0);
                EXPECT_TRUE(S_ISCHR(device.st_mode));
            } },
        { "255-byte Japanese name", [&](const TempFolder& f) { return f / ("open/" + japanese255); }, Outcome::Saves,
            [&](const TempFolder& f, const std::string& typed) {
                EXPECT_EQ(readBytes(typed), image);
                // The two entries are "readonly" and "open", so nothing was left beside them.
                EXPECT_EQ(f.entries().size(), 2u);
                EXPECT_EQ(entryCount(f / "open"), 1u);
            } },
        { "253-byte Japanese name", [&](const TempFolder& f) { return f / ("open/" + japanese253); }, Outcome::Saves,
            [&](const TempFolder& f, const std::string& typed) {
                EXPECT_EQ(readBytes(typed), image);
                EXPECT_EQ(entryCount(f / "open"), 1u);
            } },
        { "named pipe whose reader reads a little and leaves: no SIGPIPE",
            [&reader](const TempFolder& f) {
                ::mkfifo((f / "open/pipe").c_str(), 0666);
                ::chmod((f / "open/pipe").c_str(), 0666);
                // 1000 bytes are far fewer than the image's 720054, so the reader is gone before
                // the save can finish. Writing to a pipe without a reader raises SIGPIPE by
                // default, which would kill the child and show as a signal.
                reader.emplace(f / "open/pipe", 1000);
                return f / "open/pipe";
            },
            Outcome::WriteError,
            [&reader](const TempFolder& f, const std::string&) {
                reader.reset();
                EXPECT_EQ(entryCount(f / "open"), 1u);
            } },
        { "named pipe whose reader never reads: given up, not waited on",
            [&reader](const TempFolder& f) {
                ::mkfifo((f / "open/pipe").c_str(), 0666);
                ::chmod((f / "open/pipe").c_str(), 0666);
                // Nothing drains the pipe, so once it is full the save can only wait. It has to
                // turn a wait that ends without progress into the write error.
                reader.emplace(f / "open/pipe", 0);
                return f / "open/pipe";
            },
            Outcome::WriteError,
            [&reader](const TempFolder& f, const std::string&) {
                reader.reset();
                EXPECT_EQ(entryCount(f / "open"), 1u);
            } },
        { "file-size limit below the image: no SIGXFSZ, the old file stays",
            [](const TempFolder& f) {
                // The limit of 100000 bytes lies below the image's 720054. Crossing it raises
                // SIGXFSZ by default; if that signal is ignored, the write fails instead. The old
                // bytes can survive only if the target is not touched before the image is
                // complete.
                ml::test::writeBytes(f / "open/old.bmp", kOld);
                ::chmod((f / "open/old.bmp").c_str(), 0666);
                return f / "open/old.bmp";
            },
            Outcome::WriteError,
            [](const TempFolder& f, const std::string& typed) {
                EXPECT_EQ(readBytes(typed), kOld);
                EXPECT_EQ(entryCount(f / "open"), 1u) << "a temporary file was left behind";
            },
            100000 },
        { "file with a second name: written in place, both names see the image",
            [](const TempFolder& f) {
                // Renaming a new file over the first name would leave the second pointing at the
                // old contents, so this target must be rewritten in place.
                ml::test::writeBytes(f / "open/first.bmp", kOld);
                ::chmod((f / "open/first.bmp").c_str(), 0666);
                ::link((f / "open/first.bmp").c_str(), (f / "open/second.bmp").c_str());
                return f / "open/first.bmp";
            },
            Outcome::Saves,
            [&image](const TempFolder& f, const std::string& typed) {
                EXPECT_EQ(readBytes(typed), image);
                EXPECT_EQ(readBytes(f / "open/second.bmp"), image);
                EXPECT_EQ(entryCount(f / "open"), 2u);
            } },
        { "file with an ACL and a user attribute: both carried over",
            [&acl](const TempFolder& f) -> std::optional<std::string> {
                const std::string path = f / "open/labelled.bmp";
                // The mode is set before the ACL, because a later chmod would change the ACL's
                // mask entry. Setting the ACL then turns the group bits from 4 into the mask's 6,
                // which gives the 0660 expected below.
                ml::test::writeBytes(path, kOld);
                ::chmod(path.c_str(), 0640);
                // A file system without ACLs or user attributes makes this case skip, not fail.
                // The length 3 leaves out the terminating zero, so the value reads back as exactly
                // "lab".
                if (::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0
                    || ::setxattr(path.c_str(), "user.origin", "lab", 3, 0) != 0)
                    return std::nullopt;
                return path;
            },
            Outcome::Saves,
            [&image, &acl](const TempFolder& f, const std::string& typed) {
                EXPECT_EQ(readBytes(typed), image);
                EXPECT_EQ(attribute(typed, "system.posix_acl_access"), acl);
                EXPECT_EQ(attribute(typed, "user.origin"), "lab");
                struct stat written { };
                ASSERT_EQ(::stat(typed.c_str(), &written), 0);
                EXPECT_EQ(written.st_mode & 0777, 0660u) << "group bits are the ACL's mask";
                EXPECT_EQ(entryCount(f / "open"), 1u);
            } },
        // clang-format on
    };
    for (const OddTarget& target : targets) {
        SCOPED_TRACE(target.what);
        // A new folder for each case keeps the entry counts independent of the cases before it.
        TempFolder folder;
        ::chmod(folder.path().c_str(), 0755); // reachable by "nobody"
        // The modes are set with chmod afterwards because the umask would trim those given at
        // creation.
        std::filesystem::create_directory(folder / "readonly");
        std::filesystem::create_directory(folder / "open");
        ::chmod((folder / "readonly").c_str(), 0555);
        ::chmod((folder / "open").c_str(), 0777);
        const std::optional<std::string> set = target.setUp(folder);
        if (!set) {
            std::cout << "skipped, this file system cannot: " << target.what << '\n';
            continue;
        }
        const std::string& typed = *set;

        // 1: saved, yet should not; 2: another message; 3: asked to wait for a
        // device without a bound, so a pipe nobody reads would hold the save
        // for ever; 4: a file with a name that is not UTF-8 was written; 5: the
        // case could not be set up in the child; a signal: hung until the
        // alarm (which only stops a hang, it times nothing), or killed by a
        // write.
        const std::optional<ml::test::ChildEnd> outcome = runUnprivileged([&] {
            ::alarm(30);
            // Limits are set inside the child, so they end with it and leave the parent free to
            // write larger files.
            const rlimit size{target.fileSizeLimit, target.fileSizeLimit};
            if (target.fileSizeLimit != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &size) != 0)
                return 5;
            // The pipe must have its reader before the save opens it; otherwise the case would
            // become the one with no reader.
            if (reader && !reader->open())
                return 5;
            NameRecordingSink sink(reader ? &*reader : nullptr);
            const std::optional<std::string> error = saveError(stimulus(0x00FF00), typed, sink);
            // Waits and names are judged before the message, so a save that ends with the right
            // error still fails if it got there the wrong way.
            if (sink.waitedWithoutBound)
                return 3;
            for (const std::string& name : sink.names)
                if (!isUtf8(name))
                    return 4;
            if (!error)
                return target.outcome == Outcome::Saves ? 0 : 1;
            const std::string expected
                = target.outcome == Outcome::WriteError ? kWriteError : createError(typed);
            // A target that should save gives 2 for any error, even one equal to the message
            // computed above.
            return target.outcome != Outcome::Saves && *error == expected ? 0 : 2;
        });
        // Leaves the whole test, not just this case, since each case needs the unprivileged child.
        if (!outcome)
            GTEST_SKIP() << "no child process can be made here, or running as root and the test "
                            "cannot switch to an unprivileged user for whom permission bits apply";
        // A failure here does not stop the loop, so the state of the files is still checked and
        // reported.
        EXPECT_EQ(*outcome, ml::test::exitedWith(0));
        target.check(folder, typed);
    }
}

TEST(SaveStimulus, ReplacedFileKeepsItsOwnerAndGroupWhereAllowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    TempFolder folder;
    const std::string path = folder / "stimulus.bmp";
    ml::test::writeBytes(path, kOld);
    // The file now belongs to someone other than the saving user. A replacement made by root would
    // belong to root unless the save hands it over.
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    ASSERT_EQ(saveError(stimulus(0), path), std::nullopt);
    struct stat written { };
    ASSERT_EQ(::stat(path.c_str(), &written), 0);
    EXPECT_EQ(written.st_uid, 65534u);
    EXPECT_EQ(written.st_gid, 65534u);
    EXPECT_EQ(written.st_mode & 0777, 0640u);
    EXPECT_EQ(readBytes(path), ml::encodeBmp24(stimulus(0)));
}

/// Passes calls on to the real file until a set point, then fails the way a
/// full disk does.
class FailingSink final : public ml::FileSink {
public:
    // Write fails with -1 and ENOSPC, while WriteNothing returns 0, which a careless loop could
    // repeat for ever. Never leaves only the chunk limit and the interruptions in effect.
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
        // The assignment is intended: it flips the flag on each call, so the first write is
        // interrupted, the second goes through, the third is interrupted again. With interrupt_
        // off the flag is not touched.
        if (interrupt_ && (interrupted_ = !interrupted_)) {
            errno = EINTR;
            return -1;
        }
        // Once this test has passed, written_ is below acceptBytes_, so the subtraction further
        // down cannot wrap round. With acceptBytes 20, a first large write is cut to 20 bytes and
        // the next one fails.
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
    bool waitWritable(int fd, int timeoutMs) override
    {
        return ml::systemFileSink().waitWritable(fd, timeoutMs);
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
        // The descriptor is really closed before the failure is reported, so the test leaks none.
        // errno is set afterwards, as the real call may change it.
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
    // Adds up over the sink's whole life, so a sink that has reached its limit cannot serve a
    // second save.
    std::size_t written_ = 0;
};

struct WriteFailure {
    const char* name;
    FailingSink::Fail fail;
    // Matters only for the two write failures; the flush and close cases ignore it.
    std::size_t acceptBytes;
};

TEST(SaveStimulus, WriteThatStopsShortGivesTheWriteErrorAndKeepsTheOldFile)
{
    // The limits probe different places: 20 lies inside the 54-byte header, 400000 among the
    // pixels, and 720053 is one byte less than the whole file.
    const WriteFailure failures[] = {
        // clang-format off
        { "disk full at once", FailingSink::Fail::Write, 0 },
        { "disk full inside the header", FailingSink::Fail::Write, 20 },
        { "disk full inside the pixels", FailingSink::Fail::Write, 400000 },
        { "one byte short", FailingSink::Fail::Write, 720053 },
        { "device takes no more", FailingSink::Fail::WriteNothing, 65536 },
        { "flush fails", FailingSink::Fail::Sync, 0 },
        { "close reports a late failure", FailingSink::Fail::Close, 0 },
        // clang-format on
    };
    for (const WriteFailure& failure : failures) {
        SCOPED_TRACE(failure.name);
        TempFolder folder;
        const std::string path = folder / "stimulus.bmp";
        // Made through the ordinary sink in another colour, so that any byte of the failed second
        // image would show in the old file.
        ASSERT_EQ(saveError(stimulus(0x0000FF), path), std::nullopt);
        const Bytes before = readBytes(path);

        FailingSink sink(failure.fail, failure.acceptBytes);
        EXPECT_EQ(saveError(stimulus(0xFF0000), path, sink), kWriteError);
        EXPECT_EQ(readBytes(path), before);
        EXPECT_EQ(folder.entries(), std::set<std::string>{"stimulus.bmp"});

        // With no earlier file, nothing at all is left.
        FailingSink again(failure.fail, failure.acceptBytes);
        EXPECT_EQ(saveError(stimulus(0xFF0000), folder / "new.bmp", again), kWriteError);
        EXPECT_EQ(folder.entries(), std::set<std::string>{"stimulus.bmp"});
    }
}

TEST(SaveStimulus, PartialAndInterruptedWritesAreCarriedOn)
{
    TempFolder folder;
    const std::string path = folder / "stimulus.bmp";
    const ml::Bitmap bitmap = stimulus(0xABCDEF);
    // Chunks of 4093 bytes are no multiple of 3, so cuts fall inside pixels. The 720054 bytes need
    // at least 176 accepted writes, each preceded by an interrupted one. The accept limit of 0 has
    // no effect with Never.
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
    // A save that replaced the entry would leave an ordinary file where the device was.
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}

struct ModeCase {
    mode_t umask;
    // With nullopt there is no file beforehand and the save creates it; otherwise this is the mode
    // of the file to be replaced.
    std::optional<mode_t> existing;
    mode_t expected;
};

TEST(SaveStimulus, PermissionsAreThoseOfAPlainCreateOrOfTheReplacedFile)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "umask() does not reach the Node.js file system the WebAssembly tests run on";
#endif
    // A new file gets 0666 without the umask's bits: 022 gives 0644, 077 gives 0600 and 002 gives
    // 0664. A replaced file keeps its mode whatever the umask, so 0666 survives even 077.
    const ModeCase cases[] = {
        // clang-format off
        { 022, std::nullopt, 0644 },
        { 077, std::nullopt, 0600 },
        { 002, std::nullopt, 0664 },
        { 022, 0640, 0640 },
        { 077, 0666, 0666 },
        // clang-format on
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << c.umask);
        TempFolder folder;
        const std::string path = folder / "stimulus.bmp";
        if (c.existing) {
            // Done before the umask changes; the chmod then fixes the starting mode exactly.
            ml::test::writeBytes(path, {1});
            ::chmod(path.c_str(), *c.existing);
        }
        // The umask belongs to the whole process, so it is put back right after the save and
        // before an assertion can leave the test.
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

/*
 * Drives RecordFile against real files in a temporary folder: open() creates a file or judges an
 * existing one, append() adds ready-made text, appendRow() adds cells, and the bytes on disk are
 * then compared with recordHeader() plus the expected rows. The Status from open() decides what
 * follows: a refused file must stay untouched, while an unwritable one may still come good at a
 * later append(). Two tests write in a child process, because one lowers a process-wide limit and
 * the other kills itself, and the parent inspects the file afterwards.
 */
#include "record/record_file.h"
#include "record/record_row.h"
#include "support/run_in_child.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace ml {
namespace {

using test::readText;
using test::TempFolder;

void writeText(const std::string& path, const std::string& text)
{
    test::writeBytes(path, {text.begin(), text.end()});
}

// Two cells, far fewer than the header has: append() takes the text as given, so its quoting, cell
// count and closing CR LF are up to the caller.
const std::string kRow = "P01,a row\r\n";

TEST(RecordFile, ANewFileGetsTheHeaderAndEachRowAppendedWhole)
{
    const TempFolder folder;
    const std::string path = folder / "records.csv";
    RecordFile file(path);
    ASSERT_EQ(file.open(), RecordFile::Status::Ready) << file.message();
    EXPECT_EQ(readText(path), recordHeader());
    EXPECT_TRUE(file.append(kRow));
    EXPECT_TRUE(file.append("\"x,y\",2\r\n"));
    EXPECT_EQ(readText(path), recordHeader() + kRow + "\"x,y\",2\r\n");
}

TEST(RecordFile, AnExistingRecordFileIsAppendedTo)
{
    const TempFolder folder;
    const std::string path = folder / "records.csv";
    writeText(path, recordHeader() + kRow);
    RecordFile file(path);
    ASSERT_EQ(file.open(), RecordFile::Status::Ready) << file.message();
    EXPECT_TRUE(file.append(kRow));
    EXPECT_EQ(readText(path), recordHeader() + kRow + kRow);
    EXPECT_EQ(file.generation(), kCurrentGeneration);
}

TEST(RecordFile, AFileWrittenBeforeExperimentsGetsRowsOfItsOwnColumns)
{
    const TempFolder folder;
    const std::string path = folder / "records.csv";
    // The first layout has 32 columns, so this is "P01" followed by 31 commas, a full row of
    // otherwise empty cells.
    const std::string plainRow = "P01" + std::string(columnCountOf(kFirstGeneration) - 1, ',') + "\r\n";
    writeText(path, recordHeader(kFirstGeneration) + plainRow);
    RecordFile file(path);
    ASSERT_EQ(file.open(), RecordFile::Status::Ready) << file.message();
    EXPECT_EQ(file.generation(), kFirstGeneration);
    RecordRow row;
    row[RecordColumn::Participant] = "P02";
    EXPECT_TRUE(file.appendRow(row));
    EXPECT_EQ(readText(path),
              recordHeader(kFirstGeneration) + plainRow + "P02" + std::string(columnCountOf(kFirstGeneration) - 1, ',')
                  + "\r\n");
}

TEST(RecordFile, AFileThatIsNotARecordFileIsRefusedAndLeftAsItWas)
{
    const TempFolder folder;
    // Cutting two characters drops the CR LF, so the cases below can end the same names with a
    // bare LF or add a column.
    const std::string header = recordHeader();
    // clang-format off
    const struct { const char* what; std::string contents; const char* message; } cases[] = {
        {"other CSV",        "name,score\r\nA,1\r\n",                   "は試行の記録ファイルではありません"},
        {"shorter than one", "participant,run\r\n",                      "は試行の記録ファイルではありません"},
        {"LF header",        header.substr(0, header.size() - 2) + "\n", "は試行の記録ファイルではありません"},
        {"one more column",  header.substr(0, header.size() - 2) + ",x\r\n", "は試行の記録ファイルではありません"},
        {"cut-off last row", header + "P01,2025", "の最後の行が途中で切れています"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder / "foreign.csv";
        writeText(path, c.contents);
        RecordFile file(path);
        EXPECT_EQ(file.open(), RecordFile::Status::Refused);
        EXPECT_EQ(file.message(), "'" + path + "' " + c.message);
        // A refusal must also hold for append(), or the next check would find a row in somebody
        // else's file.
        EXPECT_FALSE(file.append(kRow));
        EXPECT_EQ(readText(path), c.contents);
    }
}

TEST(RecordFile, AFolderOrAPipeInTheFilesPlaceIsRefusedWithoutWaiting)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the Node.js file system the WebAssembly tests run on makes no FIFOs";
#endif
    const TempFolder folder;
    // Nobody reads from this FIFO, so a plain blocking open for writing would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const std::string& path : {folder.path(), folder / "pipe"}) {
        SCOPED_TRACE(path);
        RecordFile file(path);
        EXPECT_NE(file.open(), RecordFile::Status::Ready);
        EXPECT_FALSE(file.append(kRow));
    }
}

TEST(RecordFile, AnUnwritablePlaceIsTriedAgainWithEachRow)
{
    const TempFolder folder;
    const std::string path = folder / "later/records.csv";
    RecordFile file(path);
    EXPECT_EQ(file.open(), RecordFile::Status::Unwritable);
    EXPECT_EQ(file.message(), "試行の記録を '" + path + "' に書き込めません: No such file or directory");
    EXPECT_FALSE(file.append(kRow));

    ASSERT_EQ(::mkdir((folder / "later").c_str(), 0700), 0);
    // No second open() is called: append() itself has to retry, and must put the header in before
    // the row.
    EXPECT_TRUE(file.append(kRow));
    EXPECT_EQ(readText(path), recordHeader() + kRow);
}

// RLIMIT_FSIZE below the row's end makes the one write short: the file must
// not keep the part that fit, and the program must not die of SIGXFSZ.
TEST(RecordFile, AShortWriteIsCutOffAgainSoTheFileEndsWithAWholeRow)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly has no fork() and no file-size limit";
#endif
    const TempFolder folder;
    const std::string path = folder / "records.csv";
    const std::optional<test::ChildEnd> end = test::runInChild([&path] {
        RecordFile file(path);
        if (file.open() != RecordFile::Status::Ready)
            return 2;
        // The limit counts from the start of the file, so 5 of the row's 11 bytes fit ("P01,a").
        // It is set after open(), which needs room for the whole header.
        const rlimit limit{recordHeader().size() + 5, recordHeader().size() + 5};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code carries the result to the parent: 2 for a failed setup, 3 for a row
        // wrongly reported as written, 0 for the expected failure.
        return file.append(kRow) ? 3 : 0;
    });
    ASSERT_TRUE(end);
    EXPECT_EQ(*end, test::exitedWith(0));
    EXPECT_EQ(readText(path), recordHeader());
}

// A row is in the file as soon as append() returns: a process killed right
// after it loses nothing.
TEST(RecordFile, ARowSurvivesKillStraightAfterAppendReturns)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly has no fork()";
#endif
    const TempFolder folder;
    const std::string path = folder / "records.csv";
    const std::optional<test::ChildEnd> end = test::runInChild([&path] {
        RecordFile file(path);
        if (file.open() != RecordFile::Status::Ready || !file.append(kRow))
            return 2;
        ::raise(SIGKILL);
        return 3;
    });
    ASSERT_TRUE(end);
    // Death by the signal shows that no destructor or exit handler ran that could have flushed the
    // row late.
    EXPECT_EQ(*end, test::killedBy(SIGKILL));
    EXPECT_EQ(readText(path), recordHeader() + kRow);
}

} // namespace
} // namespace ml

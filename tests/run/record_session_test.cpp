// A desktop run's record start-up, as every front end gets it: where the
// file goes, what is refused, and that an unwritable file is reported once.
#include "run/program_options.h"
#include "record/record_row.h"
#include "run/record_session.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ml {
namespace {

using test::readText;

// The returned host holds a reference to the vector, so the vector must outlive any session built
// from it. The tests declare it before the session for that reason: locals are destroyed in
// reverse order.
RecordHost hostShowingInto(const std::string& documents, std::vector<std::string>& shown)
{
    return {"1.0", "linux", documents, [&shown](const std::string& message) { shown.push_back(message); }};
}

TEST(RecordSession, WithoutAFileRecordsIntoANewFileOfTheDocumentsFolder)
{
    const test::TempFolder folder;
    ProgramOptions options;
    options.record = true;
    // The slash cannot stand in a file name. The name check below expects it as an underscore,
    // P_01.
    options.participant = "P/01";
    std::vector<std::string> shown;
    // The documents folder itself is missing too, as on a fresh account.
    const RecordSession session(options, hostShowingInto(folder / "Documents", shown));
    ASSERT_TRUE(session.ready());
    EXPECT_TRUE(shown.empty());
    const std::string name = session.fileName();
    EXPECT_EQ(session.path(), folder / "Documents/muller-lyer/" + name);
    // Only the two ends of the name are pinned; what stands between them is left open.
    EXPECT_TRUE(name.starts_with("muller-lyer-P_01-") && name.ends_with(".csv")) << name;
    // The header is already on disk once the session exists, before any row is recorded.
    EXPECT_EQ(readText(session.path()), recordHeader());
}

TEST(RecordSession, RefusesAFileItCannotAppendToBeforeTheFirstTrialWithTheSystemsReason)
{
    const std::string kForeign = "name,score\r\nA,1\r\n";
    // clang-format off
    const struct { const char* name; const char* file; bool foreign; std::string shown; } cases[] = {
        {"not a record file",  "foreign.csv",   true,  "' は試行の記録ファイルではありません"},
        {"its folder missing", "missing/r.csv", false, "' に書き込めません: No such file or directory"},
        {"a folder",           "",              false, "' に書き込めません: Is a directory"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder folder;
        // The empty name of the last case makes the path the temporary folder itself, which exists
        // but cannot be opened for appending.
        const std::string path = folder / c.file;
        if (c.foreign)
            test::writeBytes(path, {kForeign.begin(), kForeign.end()});
        ProgramOptions options;
        options.record = true;
        options.file = path;
        std::vector<std::string> shown;
        const RecordSession session(options, hostShowingInto(folder.path(), shown));
        EXPECT_FALSE(session.ready());
        // One message, not one per attempt. The assertion also stops the test before shown[0] is
        // read from an empty vector.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].find("'" + path + c.shown) != std::string::npos) << shown[0];
        if (c.foreign) {
            // Refusal must leave the user's file byte for byte as it was, with no header or row
            // added.
            EXPECT_EQ(readText(path), kForeign);
        }
    }
}

TEST(RecordSession, AnExperimentKeepsItsRowsOutOfAFileWithoutItsColumns)
{
    const test::TempFolder folder;
    const std::string path = folder / "old.csv";
    const std::string& plain = recordHeader(kFirstGeneration);
    test::writeBytes(path, {plain.begin(), plain.end()});
    ProgramOptions options;
    options.record = true;
    options.file = path;
    std::vector<std::string> shown;
    {
        // The inner scope ends this session before the next one opens the same file.
        const RecordSession session(options, hostShowingInto(folder.path(), shown));
        EXPECT_TRUE(session.ready()); // a run without an experiment appends as before
    }
    options.experiment = "c.csv";
    const RecordSession session(options, hostShowingInto(folder.path(), shown));
    EXPECT_FALSE(session.ready());
    // The vector is shared by both sessions, so a count of one also proves that the first showed
    // nothing.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0],
              "'" + path
                  + "' は実験の列（experiment, condition, …）のない古い記録ファイルです。"
                    "別のファイルに記録してください");
    EXPECT_EQ(readText(path), plain);
}

} // namespace
} // namespace ml

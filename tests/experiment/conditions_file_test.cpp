/*
 * Checks how the text of a conditions file becomes Condition values, how a faulty one is refused,
 * and how the conditions become an ExperimentPlan. Most tests hand CSV text straight to
 * readConditions with a made-up file name; those about paths, sizes and kinds of file write into a
 * TestFolder and go through readConditionsFile or planExperiment. Faults arrive as
 * ConditionsFault, whose full text is compared, so the wording, the line and the column are all
 * fixed here. The plan tests then count scheduled trials, or series for the adaptive methods,
 * against the rows they came from.
 */
#include "experiment/adaptive_course.h"
#include "experiment/conditions_file.h"
#include "experiment/experiment_plan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include "support/run_in_child.h"

#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ml {
namespace {

/// A folder of the test's own under the temporary folder, removed at its end
/// (std::filesystem, so that the Windows build's tests under Wine use it too).
class TestFolder {
public:
    // The folder takes the running test's name, so an object can be built only inside a test:
    // elsewhere current_test_info() is null.
    TestFolder()
        : path_(std::filesystem::temp_directory_path()
                / ("ml_conditions_"
                   + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        // Clears what an interrupted earlier run may have left; mkfifo, for one, fails if its path
        // already exists.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TestFolder()
    {
        // The overload with an error code does not throw. An exception leaving a destructor would
        // end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would remove the folder while the original still uses it.
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    std::string path() const { return path_.string(); }
    // Only joins the path; nothing is created until a test writes to it.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The enum's value is the index into texts. The reference points into the condition, so it is
// valid only while that condition lives.
const std::string& text(const Condition& condition, Setting setting)
{
    return condition.texts[static_cast<std::size_t>(setting)];
}

// Covers both ways a value can be missing. An empty cell, like the type in the first row, and a
// column the header lacks, like shaft-length, both give the default, here stacked and 150. The
// byte-order mark must not become part of the first column's name, or fin-angle would be unknown.
TEST(ConditionsFile, ReadsEachRowWithTheWindowsDefaultsForEmptyCells)
{
    // A spreadsheet's file: byte-order mark, CRLF, a quoted cell, columns in any order.
    const std::vector<Condition> conditions = readConditions("\xEF\xBB\xBF"
                                                             "fin-angle,type,repetitions,initial-length-1\r\n"
                                                             "15,,2,\r\n"
                                                             "\"$1E\",brentano,,100\r\n",
                                                             "angles.csv");
    ASSERT_EQ(conditions.size(), 2U);
    EXPECT_EQ(conditions[0].line, 2);
    EXPECT_EQ(text(conditions[0], Setting::FinAngle), "15");
    EXPECT_EQ(text(conditions[0], Setting::FigureType), "stacked");
    EXPECT_EQ(text(conditions[0], Setting::InitialLength1), "50");
    EXPECT_EQ(text(conditions[0], Setting::ShaftLength), "150");
    // repetitions is held as a number, while the settings above keep their text; an empty cell
    // gives 1.
    EXPECT_EQ(conditions[0].repetitions, 2);
    EXPECT_EQ(conditions[1].line, 3);
    EXPECT_EQ(text(conditions[1], Setting::FinAngle), "$1E"); // as typed: the window reads it
    EXPECT_EQ(text(conditions[1], Setting::FigureType), "brentano");
    EXPECT_EQ(text(conditions[1], Setting::InitialLength1), "100");
    EXPECT_EQ(text(conditions[1], Setting::InitialLength2), "250");
    EXPECT_EQ(conditions[1].repetitions, 1);
}

// One faulty file and the exact message it must give. The message begins with the file's name,
// then the line, then the column where one cell is to blame: c.csv:3:2 is the second cell of the
// third line. Faults of a whole row stop at the line, and those of the whole file at the name.
// Trial totals count both initial lengths, so 4000 and 1001 repetitions make 10002 trials, and
// 2147483647 repetitions make 4294967294, which needs more than 32-bit signed arithmetic.
struct RefusedCase {
    const char* name;
    std::string contents;
    const char* message;
};

// clang-format off
const RefusedCase kRefused[] = {
    {"empty file", "", "c.csv: 空のファイルです（見出しの行と条件の行が要ります）"},
    {"header only", "fin-angle\r\n", "c.csv: 条件の行がありません"},
    {"unknown column", "fin-angle,colour\n15,red\n",
     "c.csv:1:2: 'colour' は条件ファイルの列ではありません（type, shaft-length, shaft-width, gap, frame-gray, "
     "fill-gray, fin-gray, frame-width, fin-width, fin-length, fin-angle, initial-length-1, initial-length-2, "
     "repetitions, method, comparison-length, step, categories, reversals, max-trials, discard）"},
    {"the length control is no condition", "length\n120\n",
     "c.csv:1:1: 'length' は条件ファイルの列ではありません（type, shaft-length, shaft-width, gap, frame-gray, "
     "fill-gray, fin-gray, frame-width, fin-width, fin-length, fin-angle, initial-length-1, initial-length-2, "
     "repetitions, method, comparison-length, step, categories, reversals, max-trials, discard）"},
    {"column twice", "gap,fin-angle,gap\n1,2,3\n", "c.csv:1:3: 列 'gap' が2つあります"},
    {"unknown method", "method\nlimitz\n", "c.csv:2:1: method: 'limitz' は測定法ではありません（adjustment, constant, limits か staircase）"},
    {"constant without its length", "repetitions,method,comparison-length\n10,constant,\n",
     "c.csv:2:2: method: 恒常法（constant）の行には比較刺激の長さ（comparison-length）が要ります"},
    {"constant without the column", "method\nconstant\n",
     "c.csv:2:1: method: 恒常法（constant）の行には比較刺激の長さ（comparison-length）が要ります"},
    {"a length the window refuses", "method,comparison-length\nconstant,1.5\n",
     "c.csv:2:2: comparison-length: '1.5' は整数ではありません"},
    {"an adjustment row with a length", "method,comparison-length\n,140\n",
     "c.csv:2:2: comparison-length: 比較刺激の長さは恒常法（method が constant）の行にだけ書きます"},
    {"one level", "method,comparison-length\nconstant,140\nconstant,140\n",
     "c.csv:2: 恒常法（constant）の条件には比較刺激の長さ（comparison-length）が 3 種類以上要ります（この図形の行は 1 種類です）"},
    {"two levels of one figure", "fin-angle,method,comparison-length\n30,constant,140\n60,constant,140\n30,constant,150\n"
     "30,constant,150\n60,constant,150\n60,constant,160\n",
     "c.csv:2: 恒常法（constant）の条件には比較刺激の長さ（comparison-length）が 3 種類以上要ります（この図形の行は 2 種類です）"},
    {"bad value", "fin-length,fin-angle\n20,\n20,abc\n", "c.csv:3:2: fin-angle: 'abc' は整数ではありません"},
    {"value with a trailing space", "fin-angle\n\"15 \"\n", "c.csv:2:1: fin-angle: '15 ' は整数ではありません"},
    {"unknown figure type", "type\ncircle\n", "c.csv:2:1: type: 'circle' は図形の種類ではありません（stacked か brentano）"},
    {"too few cells", "fin-angle,gap\n15,1\n30\n", "c.csv:3: 見出しは 2 列ですが、この行は 1 列です"},
    {"too many cells", "fin-angle\n15,1\n", "c.csv:2: 見出しは 1 列ですが、この行は 2 列です"},
    {"no repetitions", "fin-angle,repetitions\n15,0\n", "c.csv:2:2: repetitions: '0' は 1 以上の整数ではありません"},
    {"repetitions not a number", "repetitions\ntwice\n", "c.csv:2:1: repetitions: 'twice' は整数ではありません"},
    {"more than 10 000 trials", "fin-angle,repetitions\n15,4000\n30,1001\n",
     "c.csv:3: 試行が 10000 を超えます（ここまでで 10002 試行）"},
    {"huge repetition count", "repetitions\n2147483647\n", "c.csv:2: 試行が 10000 を超えます（ここまでで 4294967294 試行）"},
    {"bytes that are not UTF-8", "fin-angle\n1\xff" "5\n", "c.csv:2:1: fin-angle: '1\\xff5' に UTF-8 でない文字か制御文字があります"},
    {"a control character", "fin-angle\n\"1\x1b\"\n", "c.csv:2:1: fin-angle: '1\\x1b' に UTF-8 でない文字か制御文字があります"},
    {"quote left open", "fin-angle\n\"15\n", "c.csv:2: quoted cell not closed"},
    {"a standard above both initial lengths", "fin-angle,shaft-length\n15,300\n",
     "c.csv:2:2: shaft-length: 初期値 '50' と '250' の一方が標準の長さ '300' より短く、もう一方が長くなければなりません（上昇系列と下降系列を同じ数にするため）"},
    {"both initial lengths below", "initial-length-2,fin-angle,initial-length-1\n300,15,\n140,30,120\n",
     "c.csv:3:3: initial-length-1: 初期値 '120' と '140' の一方が標準の長さ '150' より短く、もう一方が長くなければなりません（上昇系列と下降系列を同じ数にするため）"},
    {"an initial length at the standard", "initial-length-1,shaft-length,type\n$96,150,brentano\n",
     "c.csv:2:2: shaft-length: 初期値 '$96' と '250' の一方が標準の長さ '150' より短く、もう一方が長くなければなりません（上昇系列と下降系列を同じ数にするため）"},
    {"limits without its step", "method,categories\nlimits,3\n",
     "c.csv:2:1: method: 極限法（limits）の行にはステップ幅（step）が要ります"},
    {"a step of 0", "method,step\nlimits,0\n", "c.csv:2:2: step: '0' は 1 以上の整数ではありません"},
    {"a negative step", "step,method\n-2,staircase\n", "c.csv:2:1: step: '-2' は 1 以上の整数ではありません"},
    {"a step that is no number", "method,step\nlimits,2px\n", "c.csv:2:2: step: '2px' は整数ではありません"},
    {"four categories", "method,step,categories\nlimits,2,4\n",
     "c.csv:2:3: categories: '4' は判断の種類の数ではありません（2: 「長い」「短い」、3: 「長い」「同じ」「短い」）"},
    {"no reversals", "method,step,reversals\nstaircase,2,0\n", "c.csv:2:3: reversals: '0' は 1 以上の整数ではありません"},
    {"discard as many as the reversals", "method,step,reversals,discard\nstaircase,2,4,4\n",
     "c.csv:2:4: discard: '4' は反転の回数 '4' より少なくなければなりません（推定に使う反転が残らないため）"},
    {"discard above the default reversals", "method,step,discard\nstaircase,2,8\n",
     "c.csv:2:3: discard: '8' は反転の回数 '8' より少なくなければなりません（推定に使う反転が残らないため）"},
    {"no presentations", "method,step,max-trials\nstaircase,2,0\n", "c.csv:2:3: max-trials: '0' は 1 以上の整数ではありません"},
    {"ascending series starting above the standard", "method,step,initial-length-1,initial-length-2\nlimits,2,160,250\n",
     "c.csv:2:3: initial-length-1: 初期値1 '160' は標準の長さ '150' より短くなければなりません（上昇系列の始まり）"},
    {"initial lengths swapped", "method,step,initial-length-1,initial-length-2\nstaircase,2,250,50\n",
     "c.csv:2:3: initial-length-1: 初期値1 '250' は標準の長さ '150' より短くなければなりません（上昇系列の始まり）"},
    {"a standard above the default second start", "method,step,shaft-length\nlimits,2,260\n",
     "c.csv:2: initial-length-2: 初期値2 '250' は標準の長さ '260' より長くなければなりません（下降系列の始まり）"},
    {"a step on an adjustment row", "method,step\nadjustment,2\n",
     "c.csv:2:2: step: ステップ幅は極限法か上下法（method が limits か staircase）の行にだけ書きます"},
    {"a length to judge on a limits row", "method,step,comparison-length\nlimits,2,140\n",
     "c.csv:2:3: comparison-length: 比較刺激の長さは恒常法（method が constant）の行にだけ書きます"},
    {"reversals on a limits row", "method,step,reversals\nlimits,2,6\n",
     "c.csv:2:3: reversals: 反転の回数は上下法（method が staircase）の行にだけ書きます"},
    {"categories on a staircase row", "categories,method,step\n3,staircase,2\n",
     "c.csv:2:1: categories: 判断の種類の数は極限法（method が limits）の行にだけ書きます"},
    {"discard on a constant row", "method,comparison-length,discard\nconstant,140,1\n",
     "c.csv:2:3: discard: 推定から除く反転の数は上下法（method が staircase）の行にだけ書きます"},
    {"limits and adjustment", "method,step\nlimits,2\n,\n",
     "c.csv:3:1: method: 極限法（limits）の条件ファイルに調整法（adjustment）の行は書けません（1 つのファイルは 1 つの測定法で、系列の順序に他の試行の入る所がないため）"},
    {"a constant row before the staircase", "method,step,comparison-length\nconstant,,140\nstaircase,2,\n",
     "c.csv:2:1: method: 上下法（staircase）の条件ファイルに恒常法（constant）の行は書けません（1 つのファイルは 1 つの測定法で、系列の順序に他の試行の入る所がないため）"},
    {"limits and staircase", "step,method\n2,staircase\n2,limits\n",
     "c.csv:3:2: method: 上下法（staircase）の条件ファイルに極限法（limits）の行は書けません（1 つのファイルは 1 つの測定法で、系列の順序に他の試行の入る所がないため）"},
};
// clang-format on

TEST(ConditionsFile, RefusesAFaultyFileNamingLineAndColumn)
{
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        // Only ConditionsFault is caught. Any other exception leaves the test body and fails the
        // test, since callers are meant to get this one type for a faulty file.
        try {
            readConditions(c.contents, "c.csv");
            // Reached only when the faulty file was accepted, which would otherwise pass
            // unnoticed.
            ADD_FAILURE() << "read";
        } catch (const ConditionsFault& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Empty cells take defaults that depend on the method: 2 categories for limits; 8 reversals, 50
// presentations and 2 discarded reversals for a staircase.
TEST(ConditionsFile, ReadsAdaptiveRowsWithTheirParametersAndDefaults)
{
    const std::vector<Condition> limits = readConditions("method,step,categories,repetitions,fin-angle\n"
                                                         "limits,4,,,15\n"
                                                         "limits,2,3,2,30\n",
                                                         "l.csv");
    ASSERT_EQ(limits.size(), 2U);
    EXPECT_EQ(limits[0].method, TrialMethod::Limits);
    EXPECT_EQ(limits[0].step, 4);
    EXPECT_EQ(limits[0].categories, 2);
    EXPECT_EQ(limits[0].trials(), 2); // one ascending and one descending series
    EXPECT_EQ(limits[1].step, 2);
    EXPECT_EQ(limits[1].categories, 3);
    // Two repetitions of one ascending and one descending series: trials() counts series here, not
    // presentations, whose number depends on the answers.
    EXPECT_EQ(limits[1].trials(), 4);
    EXPECT_EQ(text(limits[1], Setting::FinAngle), "30");

    const std::vector<Condition> staircase = readConditions("method,step,reversals,max-trials,discard\n"
                                                            "staircase,2,,,\n"
                                                            "staircase,3,6,40,1\n",
                                                            "s.csv");
    ASSERT_EQ(staircase.size(), 2U);
    EXPECT_EQ(staircase[0].method, TrialMethod::Staircase);
    // Compared as one vector so that a failure prints all four parameters together: step,
    // reversals, maxTrials and discard.
    EXPECT_EQ((std::vector<std::int32_t>{staircase[0].step, staircase[0].reversals, staircase[0].maxTrials,
                                         staircase[0].discard}),
              (std::vector<std::int32_t>{2, 8, 50, 2}));
    EXPECT_EQ((std::vector<std::int32_t>{staircase[1].step, staircase[1].reversals, staircase[1].maxTrials,
                                         staircase[1].discard}),
              (std::vector<std::int32_t>{3, 6, 40, 1}));
}

// Adjustment rows need one initial length on each side of the standard but not in a fixed order,
// whereas limits and staircase rows need the first below and the second above. In the last row $FA
// and $32 are hexadecimal for 250 and 50, around the default standard of 150, so the comparison
// works on the values and not on the text.
TEST(ConditionsFile, TakesInitialLengthsOnEitherSideOfTheStandardInEitherOrder)
{
    const std::vector<Condition> conditions = readConditions(
        "shaft-length,initial-length-1,initial-length-2\n300,250,350\n100,101,99\n,$FA,$32\n", "c.csv");
    EXPECT_EQ(conditions.size(), 3U);
}

// 5000 repetitions, each from both initial lengths, make exactly 10000 trials: the limit itself is
// allowed, and only a larger total is refused.
TEST(ConditionsFile, TheLargestScheduleIsTaken)
{
    const std::vector<Condition> conditions = readConditions("repetitions\n4000\n1000\n", "c.csv");
    EXPECT_EQ(conditions.size(), 2U);
}

// Gives the refusal's text, or "read" when the file is accepted, so that a test comparing messages
// fails with a readable difference instead of needing its own try block.
std::string faultOf(const std::string& path)
{
    try {
        readConditionsFile(path);
    } catch (const ConditionsFault& e) {
        return e.what();
    }
    return "read";
}

TEST(ConditionsFile, RefusesWhatIsNoConditionsFile)
{
    const TestFolder folder;
    // A folder can be named like a file but not read as one. The text after "cannot read: " is
    // left out of the comparison, as the system's wording differs between platforms.
    EXPECT_NE(faultOf(folder.path()).find(folder.path() + ": cannot read: "), std::string::npos);
    EXPECT_NE(faultOf(folder / "missing.csv").find(folder / "missing.csv: cannot read: "), std::string::npos);

    // A file past the limit, its rows valid: refused before it is held.
    std::string huge = "fin-angle\n";
    // Stops at the first row that passes the limit, so the file is too large by less than one row.
    // Each row is 17 bytes, which puts over 60000 rows into 1024 KiB. They would also exceed 10000
    // trials, so getting the size message shows that the size is checked before the rows are
    // counted.
    while (huge.size() <= kMaxConditionsBytes)
        huge += "\"            15\"\n";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the next line reads it.
    std::ofstream(folder / "huge.csv", std::ios::binary) << huge;
    EXPECT_EQ(faultOf(folder / "huge.csv"),
              folder / "huge.csv" + ": 大きすぎます（条件ファイルは 1024 KiB まで）");
}

// Windows has no FIFO in its file system; WebAssembly under Node.js makes
// none, and has no child process to end a reader that waits.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
TEST(ConditionsFile, RefusesAFifoWithoutWaitingForAWriter)
{
    const TestFolder folder;
    const std::string fifo = folder / "conditions.csv";
    // Without the FIFO the path would be missing and the child would meet another fault, so the
    // test stops here if it cannot be made.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // In a child that an alarm ends: opening a FIFO to read waits for a
    // writer, which never comes.
    const std::optional<test::ChildEnd> end = test::runInChild([&] {
        ::alarm(10);
        // The child reports only through its exit status: 0 for the expected refusal, 1 for any
        // other text. If opening the FIFO waits, the alarm's signal ends the child, which is not
        // an exit with 0 either.
        return faultOf(fifo) == fifo + ": 通常のファイルではありません" ? 0 : 1;
    });
    // An empty result means that no child could be run, which says nothing about the reader, so
    // the test is skipped rather than failed.
    if (!end)
        GTEST_SKIP() << "no child processes here";
    EXPECT_EQ(*end, test::exitedWith(0));
}
#endif

// The file is overwritten with a faulty one after planning. The plan must still hold the 30 it
// read at the start, so that editing the file during an experiment cannot alter the trials under
// way.
TEST(ExperimentPlan, IsReadOnceAndNamedByTheFile)
{
    const TestFolder folder;
    const std::string path = folder / "angles.csv";
    std::ofstream(path, std::ios::binary) << "fin-angle,repetitions\n15,2\n30,2\n";
    const ExperimentPlan plan = planExperiment(path, ScheduleOrder::Random, 20261216);
    // Changed while the experiment runs: the plan is what was read at start.
    std::ofstream(path, std::ios::binary) << "fin-angle\nabc\n";
    // The name is the path's last part, without the folder.
    EXPECT_EQ(plan.name, "angles.csv");
    EXPECT_EQ(plan.seed, 20261216U);
    ASSERT_EQ(plan.conditions.size(), 2U);
    EXPECT_EQ(text(plan.conditions[1], Setting::FinAngle), "30");
    // Two conditions with 2 repetitions each, every repetition starting once from each initial
    // length: 2 × 2 × 2 = 8.
    EXPECT_EQ(plan.schedule.size(), 8U);
}

// A constant row's repetitions are not doubled as an adjustment row's are, because its comparison
// length is given and there is no pair of starts. Three levels are the fewest a figure may have,
// and the last row, with its empty method cell, is an adjustment row, so this also shows that the
// two methods can share a file.
TEST(ExperimentPlan, AConstantRowIsOneLevelJudgedRepetitionsTimes)
{
    const ExperimentPlan plan = planExperiment(
        readConditions("method,comparison-length,repetitions\nconstant,130,10\nconstant,150,10\n"
                       "constant,170,10\n,,2\n",
                       "c.csv"),
        "c.csv", ScheduleOrder::Random, 7);
    ASSERT_EQ(plan.conditions.size(), 4U);
    EXPECT_EQ(plan.conditions[0].method, TrialMethod::Constant);
    EXPECT_EQ(plan.conditions[2].comparisonLength, 170);
    // An empty method cell means adjustment.
    EXPECT_EQ(plan.conditions[3].method, TrialMethod::Adjustment);
    EXPECT_EQ(plan.schedule.size(), 34U); // 3 levels × 10 judgments, 2 × 2 adjustments
    std::size_t judged = 0;
    // A trial's condition is an index into plan.conditions, so 0 to 2 are the constant rows.
    // Counting them separately catches a total of 34 that is divided wrongly between the methods.
    for (const ScheduledTrial& trial : plan.schedule)
        judged += trial.condition < 3 ? 1 : 0;
    EXPECT_EQ(judged, 30U);
}

// The examples the documentation runs plan as many trials as it says.
TEST(ExperimentPlan, TheDocumentedExamplesRunAsDescribed)
{
    // An adaptive example plans no trials ahead: its series or tracks instead.
    const struct {
        const char* file;
        std::size_t conditions;
        // 0 for an adaptive file, whose number of presentations depends on the answers and cannot
        // be scheduled.
        std::size_t trials;
        // 0 for the files that are not adaptive and so have a schedule instead.
        std::size_t series;
    } cases[] = {{"experiment-example.csv", 4, 16, 0}, {"constant-example.csv", 7, 70, 0},
                 {"limits-example.csv", 1, 0, 6}, {"staircase-example.csv", 1, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // ML_DOCS_FOLDER must be defined by the build as a string literal, since it is joined to
        // "/" by the compiler.
        const ExperimentPlan plan
            = planExperiment(std::string(ML_DOCS_FOLDER "/") + c.file, ScheduleOrder::Random, 20261216);
        EXPECT_EQ(plan.conditions.size(), c.conditions);
        EXPECT_EQ(plan.schedule.size(), c.trials);
        // A course is built only for an adaptive plan; the others compare 0 with 0. The seed of 1
        // is arbitrary, as only the number of planned series is read and not their order.
        EXPECT_EQ(plan.adaptive() ? AdaptiveCourse(plan.conditions, ScheduleOrder::Random, 1).seriesPlanned() : 0,
                  c.series);
    }
}

// Valid UTF-8 such as 角度 stays as it is, while a stray byte or a control character is written out
// as a backslash, x and two hexadecimal digits. The newline in the third name becomes the four
// characters \x0a, so it cannot split a record's row.
TEST(ExperimentPlan, NamesItsFileAsMessagesShowIt)
{
    // The name goes into every record row's experiment cell, which is UTF-8
    // text on one line whatever bytes the file's name has.
    // clang-format off
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"角度.csv",            "角度.csv"},
        {"\xe8\xa7\x92\xff.csv", "\xe8\xa7\x92\\xff.csv"},
        {"a\nb\x1b.csv",        "a\\x0ab\\x1b.csv"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Traces the escaped form, because the raw name may hold a newline or bytes that would
        // garble the test's output.
        SCOPED_TRACE(c.shown);
        // The conditions are read from memory, so no file of this name has to exist and the names
        // may hold bytes that a file system would refuse.
        const ExperimentPlan plan
            = planExperiment(readConditions("fin-angle\n15\n", c.name), c.name, ScheduleOrder::File, 1);
        EXPECT_EQ(plan.name, c.shown);
    }
}

} // namespace
} // namespace ml

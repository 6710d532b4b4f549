// --summary run through the real program against what would lose or bend
// data: an output that is one of its record files or standard output, a file
// given twice, trials nobody adjusted, and a participant code that XML does
// not allow in the SVG.
#include "renderer_process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace ml {
namespace {

using test::Stdout;

// clang-format off
const std::string kHeader =
    "participant,run_start,trial,trial_start,trial_end,version,build,figure_type,shaft_length,shaft_width,gap,"
    "frame_gray,fill_gray,fin_gray,frame_width,fin_width,fin_length,fin_angle,initial_length_1,"
    "initial_length_2,initial_length,series,final_length,constant_error,duration_ms,steps_up,steps_down,typed,"
    "ended_by,display_scale,screen_width,screen_height\r\n";
// clang-format on

/// One trial at the default settings: its start, how it was adjusted, its end.
std::string trialRow(const std::string& participant, const std::string& adjusted)
{
    return participant + ",,1,,,1.0,linux,stacked,150,1,150,0,255,0,1,1,50,30,50,250," + adjusted
        + ",1,1920,1080\r\n";
}

// Two trials set to 51 and one closed at once at its start, 250, untouched:
// counted, it pulls the point of subjective equality from 51.00 to 117.33.
const std::string kRecords = kHeader + trialRow("P01", "50,ascending,51,-99,9000,1,0,no,next_trial")
    + trialRow("P01", "50,ascending,51,-99,9000,1,0,no,next_trial")
    + trialRow("P01", "250,descending,250,100,9000,0,0,no,closed");
// A participant code with U+FFFE, which XML does not allow.
const std::string kOddCode = kHeader
    + trialRow("P\xEF\xBF\xBE"
               "1",
               "50,ascending,140,-10,9000,90,0,no,next_trial");

const std::string kTableHead
    = "condition            standard  n_asc  pse_asc  n_desc  pse_desc  n     pse  constant_error\n";
const std::string kAdjustedOnly
    = "condition            standard  n_asc  pse_asc  n_desc  pse_desc  n    pse  constant_error\n"
      "figure_type=stacked       150      2    51.00       0        NA  2  51.00          -99.00\n";
const std::string kEveryTrial = kTableHead
    + "figure_type=stacked       150      2    51.00       1    250.00  3  117.33          -32.67\n";
const std::string kUnadjustedNote
    = "muller-lyer-render: rec.csv:4: trial left out: not adjusted (no step, nothing "
      "typed; --keep-unadjusted counts it)\n";
const std::string kStdoutRefused = "' is standard output, where the table goes: give -o a file\n";

struct SummaryCase {
    const char* name;
    QStringList args;
    Stdout stdoutTo;
    int status;
    std::string err;
    std::string table;
    QStringList files; // besides the record files, which stay as they were
    QString svgText;   // a text the SVG written holds
};

std::vector<SummaryCase> summaryCases()
{
    // clang-format off
    return {
        {"-o the record file itself", {"--summary", "rec.csv", "-o", "rec.csv"}, Stdout::Captured, 2,
            "muller-lyer-render: -o: 'rec.csv' is one of the summary's record files\n", "", {}, {}},
        {"-o a record file by another name", {"--summary", "odd.csv", "rec.csv", "-o", "sub/../rec.csv"},
            Stdout::Captured, 2,
            "muller-lyer-render: -o: 'sub/../rec.csv' is one of the summary's record files\n", "", {}, {}},
        {"a record file given twice", {"--summary", "rec.csv", "./rec.csv", "-o", "s.png"}, Stdout::Captured, 0,
            "muller-lyer-render: --summary: './rec.csv' is the same file as 'rec.csv': counted once\n"
                + kUnadjustedNote, kAdjustedOnly, {"s.png"}, {}},
        {"-o /dev/stdout", {"--summary", "rec.csv", "-o", "/dev/stdout"}, Stdout::Captured, 2,
            "muller-lyer-render: -o: '/dev/stdout" + kStdoutRefused, "", {}, {}},
        {"-o /proc/self/fd/1", {"--summary", "rec.csv", "-o", "/proc/self/fd/1"}, Stdout::Captured, 2,
            "muller-lyer-render: -o: '/proc/self/fd/1" + kStdoutRefused, "", {}, {}},
        {"-o the file standard output goes to", {"--summary", "rec.csv", "-o", test::kStdoutFile},
            Stdout::File, 2, "muller-lyer-render: -o: 'stdout.txt" + kStdoutRefused, "", {test::kStdoutFile}, {}},
        {"a trial nobody adjusted is left out", {"--summary", "rec.csv", "-o", "s.png"}, Stdout::Captured, 0,
            kUnadjustedNote, kAdjustedOnly, {"s.png"}, {}},
        {"--keep-unadjusted counts it", {"--summary", "rec.csv", "--keep-unadjusted", "-o", "s.png"},
            Stdout::Captured, 0, "", kEveryTrial, {"s.png"}, {}},
        {"U+FFFE in a participant code", {"--summary", "odd.csv", "-o", "s.svg"}, Stdout::Captured, 0, "",
            kTableHead + "figure_type=stacked       150      1   140.00       0        NA  1  140.00          -10.00\n",
            {"s.svg"}, "#1 P\\xef\\xbf\\xbe1"},
    };
    // clang-format on
}

/// Every text of the SVG, or the XML reader's complaint.
QStringList svgTexts(const QByteArray& svg)
{
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("text"))
            texts << xml.readElementText();
    }
    if (xml.hasError())
        return {QStringLiteral("not well-formed: ") + xml.errorString()};
    return texts;
}

TEST(RendererSummary, NoRecordIsOverwrittenOrCountedTwiceAndUntouchedTrialsStayOut)
{
    for (const SummaryCase& c : summaryCases()) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir dir;
        QDir(dir.path()).mkdir("sub");
        for (const auto& [name, contents] :
             {std::pair{"rec.csv", &kRecords}, std::pair{"odd.csv", &kOddCode}}) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(*contents));
        }
        const test::RendererRun run = test::runRenderer(c.args, dir.path(), c.stdoutTo);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err.toStdString(), c.err);
        // The first table; the class's and participants' after it are
        // checked with the summary's own tests.
        const std::string out = run.out.toStdString();
        EXPECT_EQ(out.substr(0, out.find("\n\n") + (out.empty() ? 0 : 1)), c.table);

        EXPECT_TRUE(test::fileBytes(dir.filePath("rec.csv")) == QByteArray::fromStdString(kRecords));
        EXPECT_TRUE(test::fileBytes(dir.filePath("odd.csv")) == QByteArray::fromStdString(kOddCode));
        QStringList expected = c.files;
        expected << "odd.csv"
                 << "rec.csv";
        expected.sort();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        if (!c.svgText.isEmpty()) {
            EXPECT_TRUE(svgTexts(test::fileBytes(dir.filePath("s.svg"))).contains(c.svgText))
                << svgTexts(test::fileBytes(dir.filePath("s.svg"))).join('|').toStdString();
        }
    }
}

/// A recorded trial at the default settings: who, which run, which trial,
/// and where it ended (ascending from 50).
std::string runRow(const std::string& participant, const std::string& runStart, int trial, int finalLength)
{
    return participant + ',' + runStart + ',' + std::to_string(trial) + ",,,1.0,linux,stacked,150,1,150,0,255,0,1,1,50,30,50,250,50,ascending,"
        + std::to_string(finalLength) + ',' + std::to_string(finalLength - 150) + ",9000,1,0,no,next_trial,1,1920,1080\r\n";
}

struct ClassCase {
    const char* name;
    std::vector<std::pair<QString, std::string>> files;
    int status;
    std::string err;
    std::string participantTable; // the last table printed
};

// A class's records as teachers collect them: runs without a participant
// code (each a person of its own, not one "participant" with every trial),
// a partial copy of a file beside it (each trial counted once), and more
// participants than one picture shows (the tables still print).
TEST(RendererSummary, EachRunWithoutACodeIsAParticipantAndEachTrialCountsOnce)
{
    const std::string noCodes = kHeader + runRow("", "R1", 1, 130) + runRow("", "R1", 2, 140)
        + runRow("", "R2", 1, 120) + runRow("", "R2", 2, 124);
    std::string partialCopy = kHeader + runRow("", "R1", 1, 130) + runRow("", "R1", 2, 140);
    for (std::size_t at; (at = partialCopy.find("\r\n")) != std::string::npos;)
        partialCopy.replace(at, 2, "\n");
    std::string crowd = kHeader;
    std::string crowdTable = "participant  condition            trials     pse  magnitude_pct\n";
    for (int p = 1; p <= 1001; ++p) {
        const std::string code = "P" + std::to_string(1000 + p);
        crowd += runRow(code, "R", p, 140);
        crowdTable += code + "        figure_type=stacked       1  140.00           6.67\n";
    }
    // An experiment cut short: its second trial ended by closing the window.
    const std::string experimentHeader
        = kHeader.substr(0, kHeader.size() - 2) + ",experiment,condition,repetition,seed,scheduled\r\n";
    std::string cutShort = experimentHeader;
    for (const auto& [trial, length, ended] : {std::tuple{1, 140, "next_trial"}, std::tuple{2, 60, "closed"}}) {
        std::string row = runRow("P01", "R", trial, length);
        row = row.substr(0, row.size() - 2) + ",e.csv,1,1,5," + std::to_string(trial) + "\r\n";
        row.replace(row.find("next_trial"), 10, ended);
        cutShort += row;
    }
    const std::string noted = "muller-lyer-render: rec.csv:2: no participant code: the run counts as participant '(run-R1)'\n"
                              "muller-lyer-render: rec.csv:4: no participant code: the run counts as participant '(run-R2)'\n";
    // clang-format off
    const ClassCase cases[] = {
        {"runs without codes", {{"rec.csv", noCodes}}, 0, noted,
            "participant  condition            trials     pse  magnitude_pct\n"
            "(run-R1)     figure_type=stacked       2  135.00          10.00\n"
            "(run-R2)     figure_type=stacked       2  122.00          18.67\n"},
        {"a partial copy with other line endings", {{"rec.csv", noCodes}, {"copy.csv", partialCopy}}, 0,
            noted + "muller-lyer-render: copy.csv:2: trial left out: the same trial (participant, run_start and trial) as rec.csv:2\n"
                    "muller-lyer-render: copy.csv:3: trial left out: the same trial (participant, run_start and trial) as rec.csv:3\n",
            "participant  condition            trials     pse  magnitude_pct\n"
            "(run-R1)     figure_type=stacked       2  135.00          10.00\n"
            "(run-R2)     figure_type=stacked       2  122.00          18.67\n"},
        {"an experiment's trial cut off by closing", {{"rec.csv", cutShort}}, 0,
            "muller-lyer-render: rec.csv:3: trial left out: an experiment's trial cut off by closing the window\n",
            "participant  condition            trials     pse  magnitude_pct\n"
            "P01          figure_type=stacked       1  140.00           6.67\n"},
        {"1001 participants", {{"rec.csv", crowd}}, 2,
            "muller-lyer-render: --summary: 1001 participants: one picture shows at most 1000; no picture written, "
            "the tables follow\n", crowdTable},
    };
    // clang-format on
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir dir;
        QStringList args{"--summary"};
        for (const auto& [name, contents] : c.files) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(contents));
            args << name;
        }
        args << "-o"
             << "s.png";
        const test::RendererRun run = test::runRenderer(args, dir.path(), Stdout::Captured);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err.toStdString(), c.err);
        const std::string out = run.out.toStdString();
        EXPECT_EQ(out.substr(out.rfind("\n\n") + 2), c.participantTable);
    }
}

// A record file of every layout the programs have written, read together:
// the first one's rows end at screen_height, the second's go on with the
// experiment's columns.
TEST(RendererSummary, ReadsARecordFileOfEveryGeneration)
{
    const QString generations = QStringLiteral(ML_PROJECT_SOURCE "/tests/record/generations/");
    const QTemporaryDir dir;
    const test::RendererRun run = test::runRenderer(
        {"--summary", generations + "generation-1.csv", generations + "generation-2.csv", "-o", "s.png"},
        dir.path(), Stdout::Captured);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.toStdString(), "");
    // clang-format off
    EXPECT_EQ(run.out.toStdString(),
        "condition             standard  n_asc  pse_asc  n_desc  pse_desc  n     pse  constant_error\n"
        "figure_type=stacked        150      1   132.00       1    140.00  2  136.00          -14.00\n"
        "figure_type=brentano       150      1   128.00       1    136.00  2  132.00          -18.00\n"
        "\n"
        "condition             standard  participants     pse  sd  se  magnitude_pct  pse_asc  pse_desc\n"
        "figure_type=stacked        150             1  136.00  NA  NA           9.33   132.00    140.00\n"
        "figure_type=brentano       150             1  132.00  NA  NA          12.00   128.00    136.00\n"
        "\n"
        "participant  condition             trials     pse  magnitude_pct\n"
        "G1           figure_type=stacked        2  136.00           9.33\n"
        "G2           figure_type=brentano       2  132.00          12.00\n");
    // clang-format on
}

} // namespace
} // namespace ml

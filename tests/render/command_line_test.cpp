// The renderer program as a user meets it: its messages, exit statuses and
// help, run as a separate process in a fresh folder.
#include "renderer_process.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ml {
namespace {

// One run that must fail. The test checks it in full: exit status, the exact text on standard
// error, nothing on standard output and nothing left in the folder.
struct Failure {
    const char* name;
    // These reach the program as separate arguments with no shell between, so the trailing blank
    // in "5 " and the dollar sign in "-$10" arrive as written.
    QStringList args;
    // 2 where the arguments or an input file are refused, 1 where the settings are accepted but
    // the output file cannot be created.
    int status;
    // The whole of standard error, one line for each fault. The order of the lines is part of the
    // check: the first case gives --gap before --fin-angle, yet --fin-angle must be reported
    // first.
    const char* err;
};

// clang-format off
const Failure kFailures[] = {
    {"every bad integer, in the window's order", {"--gap", "5 ", "--fin-angle", "abc", "-o", "x.bmp"}, 2,
        "muller-lyer-render: --fin-angle: 'abc' は整数ではありません\n"
        "muller-lyer-render: --gap: '5 ' は整数ではありません\n"},
    {"empty value",           {"--length=", "-o", "x.bmp"},            2, "muller-lyer-render: --length: '' は整数ではありません\n"},
    {"out of range",          {"--length", "2147483648", "-o", "x.bmp"}, 2, "muller-lyer-render: --length: '2147483648' は整数ではありません\n"},
    {"hex with a sign",       {"--fin-gray", "-$10", "-o", "x.bmp"},   2, "muller-lyer-render: --fin-gray: '-$10' は整数ではありません\n"},
    {"unknown figure type",   {"--type", "Brentano", "-o", "x.bmp"},   2, "muller-lyer-render: --type: 'Brentano' is neither stacked nor brentano\n"},
    {"unknown option",        {"--colour", "1", "-o", "x.bmp"},        2, "muller-lyer-render: unknown option '--colour' (see --help)\n"},
    {"missing value",         {"-o", "x.bmp", "--gap"},                2, "muller-lyer-render: option '--gap' needs a value (see --help)\n"},
    {"no output",             {"--gap", "5"},                          2, "muller-lyer-render: no output file: give -o FILE (see --help)\n"},
    {"stray argument",        {"x.bmp"},                               2, "muller-lyer-render: unexpected argument 'x.bmp' (see --help)\n"},
    {"batch with settings",   {"--batch", "a.csv", "--gap", "5"},      2,
        "muller-lyer-render: --batch takes its settings and file names from the CSV file alone (see --help)\n"},
    {"unreadable batch",      {"--batch", "none.csv"},                 2, "muller-lyer-render: none.csv: cannot read: No such file or directory\n"},
    {"missing folder",        {"-o", "missing/x.bmp"},                 1, "muller-lyer-render: -o: ファイル missing/x.bmp を作成できません\n"},
    {"a folder's name",       {"-o", "."},                             1, "muller-lyer-render: -o: ファイル . を作成できません\n"},
    {"svg for a stimulus",    {"--format", "svg", "-o", "x.svg"},      2,
        "muller-lyer-render: --format svg is for --summary; a stimulus is bmp or png (see --help)\n"},
    {"summary without output", {"--summary", "r.csv", "s.csv"},        2, "muller-lyer-render: no output file: give -o FILE (see --help)\n"},
    {"summary to standard output", {"--summary", "r.csv", "-o", "-"},  2,
        "muller-lyer-render: --summary prints its table on standard output: give -o a file (see --help)\n"},
    {"summary with settings", {"--summary", "r.csv", "--gap", "5", "-o", "s.png"}, 2,
        "muller-lyer-render: --summary draws from the record files alone: no settings or --batch (see --help)\n"},
    {"unreadable records",    {"--summary", "none.csv", "-o", "s.png"}, 2, "muller-lyer-render: none.csv: cannot read: No such file or directory\n"},
    {"keep-unadjusted alone", {"--keep-unadjusted", "-o", "x.bmp"},    2,
        "muller-lyer-render: --keep-unadjusted is for --summary (see --help)\n"},
    {"keep-unadjusted=yes",   {"--summary", "r.csv", "--keep-unadjusted=yes", "-o", "s.png"}, 2,
        "muller-lyer-render: option '--keep-unadjusted' takes no value (see --help)\n"},
    {"levels alone",          {"--levels", "l.csv", "-o", "x.bmp"},    2,
        "muller-lyer-render: --levels is for --summary (see --help)\n"},
    {"levels to standard output", {"--summary", "r.csv", "--levels", "-", "-o", "s.png"}, 2,
        "muller-lyer-render: --summary prints its tables on standard output: give --levels a file (see --help)\n"},
    {"psychometric as -o",    {"--summary", "r.csv", "--psychometric", "s.png", "-o", "s.png"}, 2,
        "muller-lyer-render: --psychometric: 's.png' is the file -o writes\n"},
    {"staircase alone",       {"--staircase", "s.png", "-o", "x.bmp"}, 2,
        "muller-lyer-render: --staircase is for --summary (see --help)\n"},
    {"series to standard output", {"--summary", "r.csv", "--series", "-", "-o", "s.png"}, 2,
        "muller-lyer-render: --summary prints its tables on standard output: give --series a file (see --help)\n"},
    {"staircase as -o",       {"--summary", "r.csv", "--staircase", "s.png", "-o", "s.png"}, 2,
        "muller-lyer-render: --staircase: 's.png' is the file -o writes\n"},
};
// clang-format on

TEST(RendererCommandLine, FailuresAreReportedByOptionAndWriteNothing)
{
    for (const Failure& f : kFailures) {
        SCOPED_TRACE(f.name);
        // A new folder for each case, and the program's working folder too. Relative names such as
        // x.bmp land in it, so whatever is found there afterwards comes from this run.
        const QTemporaryDir dir;
        const test::RendererRun run = test::runRenderer(f.args, dir.path());
        EXPECT_EQ(run.status, f.status);
        // Compared as UTF-8 bytes, so the Japanese messages and the final line end must match
        // exactly.
        EXPECT_EQ(run.err.toStdString(), f.err);
        // Messages belong on standard error; a caller that pipes the image from standard output
        // must not find text in it after a failure.
        EXPECT_TRUE(run.out.isEmpty());
        // Hidden entries and folders count as well, so a temporary file left behind, or a folder
        // "missing" created to satisfy -o missing/x.bmp, fails the case.
        EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
}

// Looks up one help line per option and checks the Japanese field name and the default on it. A
// change to a default or to a field's name in the program has to be repeated in this table.
TEST(RendererCommandLine, HelpNamesEachOptionWithItsWindowFieldAndDefault)
{
    // clang-format off
    const struct { const char* option; const char* field; const char* byDefault; } rows[] = {
        {"--length",       "外向図形の長さ",                  "default 150"},
        {"--shaft-length", "被誘導領域（主線）の長さ（横）",   "default 150"},
        {"--shaft-width",  "被誘導領域（主線）の幅（縦）",     "default 1"},
        {"--frame-gray",   "被誘導領域（主線）の枠の明るさ",   "default 0"},
        {"--fill-gray",    "被誘導領域（主線）の中の明るさ",   "default 255"},
        {"--fin-gray",     "矢羽の明るさ",                    "default 0"},
        {"--frame-width",  "被誘導領域（主線）の枠の太さ",     "default 1"},
        {"--fin-width",    "矢羽の太さ",                      "default 1"},
        {"--fin-length",   "矢羽の長さ",                      "default 50"},
        {"--fin-angle",    "矢羽の角度",                      "default 30"},
        {"--gap",          "2つ上下の場合のgap",              "default 150"},
        {"--type",         "テスト図形の種類",                "default stacked"},
        {"-o, --output",   "保存先とファイル名",               ""},
    };
    // clang-format on
    const test::RendererRun run = test::runRenderer({"--length", "x", "--help"});
    // --help wins over the bad --length value before it: the status is 0 and no complaint about
    // 'x' appears. Stopping here on failure avoids a row of misleading errors from the missing
    // help text.
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.isEmpty());
    const QStringList lines = QString::fromUtf8(run.out).split('\n');
    for (const auto& row : rows) {
        SCOPED_TRACE(row.option);
        // The two blanks of indentation and the blank after the name make the match exact: an
        // option mentioned inside another line's text, or a longer option that begins the same, is
        // not taken for this one.
        const QString start = QString("  ") + row.option + ' ';
        const auto line
            = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); });
        // Has to stop the test, not just record a failure, because the next lines dereference the
        // iterator.
        ASSERT_NE(line, lines.end());
        EXPECT_TRUE(line->contains(QString::fromUtf8(row.field))) << line->toStdString();
        // The default must close the line, so "default 150" is not satisfied by a line that goes
        // on after it, as "default 1500" would.
        EXPECT_TRUE(line->endsWith(QString::fromUtf8(row.byDefault))) << line->toStdString();
    }
}

// Covers the ways a summary's format is chosen: by the ending of the name, in either case of
// letters, and by --format, which overrides the ending. The printed tables must be the same in
// each case.
TEST(RendererCommandLine, SummaryWritesThePictureAndPrintsTheTable)
{
    // clang-format off
    const struct { QStringList args; const char* file; const char* start; } cases[] = {
        {{"-o", "s.png"},                    "s.png", "\x89PNG\r\n"},
        {{"-o", "s.SVG"},                    "s.SVG", "<?xml"},
        {{"--format", "svg", "-o", "s.png"}, "s.png", "<?xml"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const QTemporaryDir dir;
        // The fixture and the same trials from a later run: every trial
        // counts twice (a copy of the same run would count once).
        QByteArray later = test::fileBytes(ML_SUMMARY_FIXTURE);
        // Replaces each occurrence of the time stamp, moving that run to the next day so that its
        // trials are taken as new ones. The counts double, 5 trials to 10 at 30° and 3 to 6 at
        // 60°, while the means stay those of the fixture alone.
        later.replace("2026-12-15T10:00:05.120+09:00", "2026-12-16T10:00:05.120+09:00");
        QFile copy(dir.filePath("copy.csv"));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(later);
        copy.close();
        const test::RendererRun run = test::runRenderer(
            QStringList{"--summary", ML_SUMMARY_FIXTURE, "copy.csv"} + c.args, dir.path());
        EXPECT_EQ(run.status, 0);
        // Doubling the trials must leave the participant tables' sd and se alone, since these rest
        // on two participants and not on the number of trials: at 30° the points 135.50 and 134.33
        // still give sd 0.82 and se 0.58.
        EXPECT_EQ(run.out.toStdString(),
                  "condition     standard  n_asc  pse_asc  n_desc  pse_desc   n     pse  constant_error\n"
                  "fin_angle=30       150      4   129.50       6    138.33  10  134.80          -15.20\n"
                  "fin_angle=60       150      4   143.50       2    149.00   6  145.33           -4.67\n"
                  "\n"
                  "condition     standard  participants     pse    sd    se  magnitude_pct  pse_asc  pse_desc\n"
                  "fin_angle=30       150             2  134.92  0.82  0.58          10.06   129.50    138.75\n"
                  "fin_angle=60       150             2  145.25  0.35  0.25           3.17   143.50    149.00\n"
                  "\n"
                  "participant  condition     trials     pse  magnitude_pct\n"
                  "P01          fin_angle=30       4  135.50           9.67\n"
                  "P01          fin_angle=60       4  145.50           3.00\n"
                  "佐藤       fin_angle=30       6  134.33          10.44\n"
                  "佐藤       fin_angle=60       2  145.00           3.33\n");
        const QByteArray bytes = test::fileBytes(dir.filePath(c.file));
        // Tests the content and not the name: in the last case a file called s.png must hold SVG.
        EXPECT_TRUE(bytes.startsWith(c.start));
        if (bytes.startsWith("\x89PNG")) {
            // Read back by Qt's own decoder, not the writer's library.
            const QImage image = QImage::fromData(bytes);
            EXPECT_EQ(image.size(), QSize(714, 480)); // the title "… 16 trials, …" is the widest line
            // pixel() returns alpha above red, green and blue, so the mask leaves the colour
            // alone. The position depends on the picture's layout; a change of margins or text
            // size moves it along with the size expected above.
            EXPECT_EQ(image.pixel(88, 322) & 0xFFFFFF, 0xE69F00u);
        }
    }
}

// Draws the summary again from the example records in docs and compares it with the picture stored
// there, so a change to the drawing code fails here until that picture is made anew.
TEST(RendererCommandLine, SummaryPictureInTheReadmeIsTheProgramsOwn)
{
    const QTemporaryDir dir;
    // The records are read from the source tree but the picture goes to the temporary folder, so
    // the stored one is never overwritten by the test.
    const test::RendererRun run = test::runRenderer(
        {"--summary", ML_PROJECT_SOURCE "/docs/summary-example.csv", "-o", "s.png"}, dir.path());
    ASSERT_EQ(run.status, 0);
    const QImage made(dir.filePath("s.png"));
    const QImage shown(ML_PROJECT_SOURCE "/docs/summary.png");
    // Two null images compare equal, so without this check the test would pass if neither file
    // could be loaded.
    ASSERT_FALSE(made.isNull());
    // Compares decoded images and not file bytes, so a different compression of the same pixels is
    // no failure.
    EXPECT_EQ(made, shown) << "remake docs/summary.png (README: Development)";
}

TEST(RendererCommandLine, VersionIsTheProjectsVersion)
{
    // No folder is given, as this run names no files; the program then starts in the test's own
    // working folder.
    const test::RendererRun run = test::runRenderer({"--version"});
    EXPECT_EQ(run.status, 0);
    // The number comes from the build through ML_PROJECT_VERSION, so raising it needs no edit
    // here; the other lines are fixed text.
    EXPECT_EQ(run.out.toStdString(),
              std::string("muller-lyer-render ") + ML_PROJECT_VERSION + "\n"
                  + "Copyright (c) 2026 The muller-lyer developers\n"
                  + "MIT License: free to use, copy, modify and distribute; no warranty.\n");
}

} // namespace
} // namespace ml

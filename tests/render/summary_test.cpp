// The summary of trial records: which trials count, how they are grouped and
// named, the table's numbers, the refusal of files that are not whole record
// files, and the key parts of the picture in both formats.
#include "platform/canvas/bitmap.h"
#include "record/record_row.h"
#include "render/console.h"
#include "render/exit_status.h"
#include "render/image_file.h"
#include "render/summary.h"
#include "render/summary_conditions.h"
#include "render/summary_image.h"
#include "render/summary_plot.h"
#include "render/summary_records.h"
#include "render/summary_svg.h"
#include "render/summary_table.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace ml::render {
namespace {

// Two participants (P01 and 佐藤), fin angles 30 and 60, ascending and
// descending series, and one trial with no figure (line 8).
const std::string kFixture = ML_SUMMARY_FIXTURE;

/// A temporary stream standing in for standard error or output.
struct Captured {
    // The deleter closes the stream when the struct goes, and a std::tmpfile stream is deleted on
    // closing, so a capture leaves nothing behind in the folders the tests list.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(), &std::fclose};

    // Reads back what was written so far. The flush and rewind must come before the first read,
    // because a C stream may not go from writing to reading without one of them, and the rewind
    // makes the text start at its first byte.
    std::string text() const
    {
        std::fflush(file.get());
        std::rewind(file.get());
        std::string all;
        // c is an int so that EOF stays distinct from the byte 0xFF.
        for (int c; (c = std::fgetc(file.get())) != EOF;)
            all += static_cast<char>(c);
        return all;
    }
};

// What one call of runSummary left behind: its return value, the text on its output stream and the
// text on its error stream.
struct SummaryRun {
    int status = -1;
    std::string table;
    std::string errors;
};

// Runs the summary with both streams captured. The format is left to the output's name, so tests
// choose PNG or SVG by the extension they pass. Both texts are copied into the result before the
// captures close their files at the end of the function.
SummaryRun summarize(const std::vector<std::string>& files, const std::string& output)
{
    Captured err;
    Captured out;
    Console console(err.file.get(), false);
    SummaryRun run;
    run.status = runSummary(files, output, ImageFormat::ByName, console, out.file.get());
    run.table = out.text();
    run.errors = err.text();
    return run;
}

// The pse column is the mean over trials, not the mean of the two series' means: for 30° it is 674
// / 5 = 134.80, where averaging 129.50 and 138.33 would give 133.92. The constant error is that
// mean less the standard, 134.80 - 150 = -15.20.
TEST(Summary, TableGivesEachConditionsPointOfSubjectiveEqualityBySeries)
{
    const test::TempFolder folder;
    const SummaryRun run = summarize({kFixture}, folder / "summary.png");
    EXPECT_EQ(run.status, kWritten);
    // 30°: ascending 131 128, descending 140 137 138; 60°: ascending 142 145, descending 149.
    EXPECT_EQ(run.table,
              "condition     standard  n_asc  pse_asc  n_desc  pse_desc  n     pse  constant_error\n"
              "fin_angle=30       150      2   129.50       3    138.33  5  134.80          -15.20\n"
              "fin_angle=60       150      2   143.50       1    149.00  3  145.33           -4.67\n");
    // A trial left out is reported but does not fail the run: the status above is still kWritten.
    EXPECT_EQ(run.errors,
              "muller-lyer-render: " + kFixture + ":8: trial left out: figure_type 'none' draws no figure\n");
    // The folder holds the picture alone, so a temporary file left beside it would fail here.
    EXPECT_EQ(folder.entries(), std::set<std::string>{"summary.png"});
}

TEST(Summary, MeansAreRoundedHalfAwayFromZeroInIntegers)
{
    // clang-format off
    const struct { std::int64_t numerator, denominator; bool plus; const char* text; } cases[] = {
        {1335, 8, false, "166.88"},  {-7, 2, false, "-3.50"},  {1, 200, false, "0.01"},
        {-1, 200, true, "-0.01"},    {1, 201, true, "0.00"},   {-1, 201, true, "0.00"},
        {5, 1, true, "+5.00"},       {400, 3, false, "133.33"}, {-2147483648LL * 1000000, 1000000, false, "-2147483648.00"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fixedDecimal(c.numerator, c.denominator, c.plus), c.text);
    }
}

// Builds a trial in which only fin length and fin angle vary among the numeric settings, so a test
// decides exactly which columns differ.
SummaryTrial trial(std::string participant, std::string type, std::int32_t finLength, std::int32_t angle,
                   std::int32_t finalLength, bool ascending)
{
    SummaryTrial t;
    t.participant = std::move(participant);
    t.figureType = std::move(type);
    // Positional: the ten numbers stand in the same order as the cells after the figure type in
    // the CSV rows used below, with fin length and fin angle last.
    t.settings = {150, 1, 150, 0, 255, 0, 1, 1, finLength, angle};
    t.finalLength = finalLength;
    t.ascending = ascending;
    return t;
}

// A name lists just the settings that differ somewhere in the summary, and falls back to the
// figure type when none does. Stacked comes before brentano, so types are not sorted as text; nor
// are numbers, since text order would put 100 before 20. In the last case fin length is compared
// before fin angle, which puts 40 with 60° ahead of 50 with 30°.
TEST(Summary, ConditionsAreOrderedAndNamedByTheSettingsThatDiffer)
{
    const struct {
        const char* name;
        std::vector<SummaryTrial> trials;
        std::vector<std::string> conditions;
    } cases[] = {
        {"one condition: its figure type",
         {trial("a", "brentano", 50, 30, 140, true)},
         {"figure_type=brentano"}},
        {"the type alone",
         {trial("a", "brentano", 50, 30, 140, true), trial("a", "stacked", 50, 30, 140, true)},
         {"figure_type=stacked", "figure_type=brentano"}},
        {"numbers in order, not as text",
         {trial("a", "stacked", 50, 100, 1, true), trial("b", "stacked", 50, 20, 1, true),
          trial("a", "stacked", 50, -5, 1, false)},
         {"fin_angle=-5", "fin_angle=20", "fin_angle=100"}},
        {"type, then columns in file order",
         {trial("a", "brentano", 40, 30, 1, true), trial("a", "stacked", 50, 30, 1, true),
          trial("a", "stacked", 40, 60, 1, true)},
         {"figure_type=stacked,fin_length=40,fin_angle=60", "figure_type=stacked,fin_length=50,fin_angle=30",
          "figure_type=brentano,fin_length=40,fin_angle=30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Summary summary = summarise(c.trials);
        std::vector<std::string> names;
        for (const SummaryCondition& condition : summary.conditions)
            names.push_back(conditionName(condition));
        // Compares the whole list, so a wrong order fails as well as a wrong name.
        EXPECT_EQ(names, c.conditions);
    }
}

TEST(Summary, FilesThatAreNotWholeRecordFilesAreRefusedAndNothingIsWritten)
{
    const std::string header = recordHeader();
    const std::string row = "P01,,1,,,1.0,linux,stacked,150,1,150,0,255,0,1,1,50,30,50,250,50,ascending,140,"
                            "-10,9000,90,0,no,next_trial,1,1920,1080\r\n";
    // clang-format off
    const struct { const char* name; std::string contents; std::string error; } cases[] = {
        {"a batch file",            "fin-angle,output\r\n10,a.bmp\r\n",
            ":1: not a trial record file (the header is not the one --record writes)"},
        {"a column short",          header.substr(0, header.rfind(',')) + "\r\n" + row,
            ":1: not a trial record file (the header is not the one --record writes)"},
        {"empty",                   "",                  ": empty, not a trial record file"},
        {"a row cut short",         header + row + "P01,,2\r\n", ":3: the header has 32 cells, this row 3"},
        {"a quote left open",       header + "\"P01,,2\r\n", ":2: quoted cell not closed"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that the listing at the end shows only what this run
        // left.
        const test::TempFolder folder;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the summary reads it. Binary mode keeps the \r\n line ends as written on
        // any platform.
        std::ofstream(folder / "r.csv", std::ios::binary) << c.contents;
        // A good file first: one bad file spoils the whole summary.
        const SummaryRun run = summarize({kFixture, folder / "r.csv"}, folder / "summary.svg");
        EXPECT_EQ(run.status, kInvalid);
        EXPECT_EQ(run.table, "");
        // The good file's left-out trial is still reported, ahead of the bad file's error, because
        // the files are read in the order given.
        EXPECT_EQ(run.errors,
                  "muller-lyer-render: " + kFixture
                      + ":8: trial left out: figure_type 'none' draws no figure\n"
                      + "muller-lyer-render: " + (folder / "r.csv") + c.error + "\n");
        // Only the input remains: no summary.svg, not even a partial one.
        EXPECT_EQ(folder.entries(), std::set<std::string>{"r.csv"});
    }
}

// Each row has one cell spoiled in place, so it keeps its 32 cells and the file passes as a record
// file. The trials are then left out one by one, and only the lack of a remaining trial makes the
// run fail.
TEST(Summary, TrialsWithoutADrawnFigureAreLeftOutAndNoneLeftIsAFault)
{
    const test::TempFolder folder;
    const std::string row = "P01,,1,,,1.0,linux,stacked,150,1,150,0,255,0,1,1,50,30,50,250,50,ascending,140,"
                            "-10,9000,90,0,no,next_trial,1,1920,1080\r\n";
    std::string typedAngle = row;
    // The commas on both sides pin the match to a whole cell; fin angle is the first cell in the
    // row that is exactly 30.
    typedAngle.replace(typedAngle.find(",30,"), 4, ",$1E,");
    std::string noSeries = row;
    // Removes the nine letters of the word but not the commas around it, leaving an empty cell
    // rather than a missing one.
    noSeries.replace(noSeries.find("ascending"), 9, "");
    std::string typedFinal = row;
    typedFinal.replace(typedFinal.find(",140,"), 5, ",140.5,");
    std::ofstream(folder / "r.csv", std::ios::binary)
        << recordHeader() << typedAngle << noSeries << typedFinal;

    const SummaryRun run = summarize({folder / "r.csv"}, folder / "summary.png");
    EXPECT_EQ(run.status, kInvalid);
    const std::string file = "muller-lyer-render: " + (folder / "r.csv");
    EXPECT_EQ(run.errors,
              file + ":2: trial left out: fin_angle '$1E' is not a number (the figure was not drawn)\n" + file
                  + ":3: trial left out: series '' is neither ascending nor descending\n" + file
                  + ":4: trial left out: final_length '140.5' is not a number\n"
                  + "muller-lyer-render: --summary: no trial to summarise\n");
    EXPECT_EQ(folder.entries(), std::set<std::string>{"r.csv"});
}

// The two limits differ in kind. The limit of 1000 participants applies even to SVG, which the
// first case asks for, while the width of 106066 pixels is refused for PNG and BMP only, hence the
// advice to write SVG.
TEST(Summary, MorePeopleOrConditionsThanOnePictureHoldsAreRefused)
{
    const std::string row = "P01,,1,,,1.0,linux,stacked,150,1,150,0,255,0,1,1,50,30,50,250,50,ascending,140,"
                            "-10,9000,90,0,no,next_trial,1,1920,1080\r\n";
    // clang-format off
    const struct { const char* name; const char* from; const char* output; int rows; std::string error; } cases[] = {
        {"1001 participants", "P01,", "s.svg", 1001, "1001 participants: one picture shows at most 1000"},
        {"600 fin angles",    ",30,", "s.png", 600,
            "the picture would be 106066 x 480 pixels, too large for PNG or BMP: write SVG (-o NAME.svg)"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder folder;
        std::ofstream file(folder / "r.csv", std::ios::binary);
        file << recordHeader();
        for (int i = 0; i < c.rows; ++i) {
            std::string numbered = row;
            const std::string from = c.from;
            // Gives every row its own value in the cell under test: P0 to P1000 makes 1001
            // participants, and 0 to 599 makes 600 fin angles. The first letter of the searched
            // text tells which cell it is.
            numbered.replace(numbered.find(from), from.size(),
                             from.front() == 'P' ? "P" + std::to_string(i) + ','
                                                 : ',' + std::to_string(i) + ',');
            file << numbered;
        }
        // This stream lives until the end of the loop body, so it must be closed by hand;
        // otherwise the summary could read a file whose last rows are still in the buffer.
        file.close();
        const SummaryRun run = summarize({folder / "r.csv"}, folder / c.output);
        EXPECT_EQ(run.status, kInvalid);
        EXPECT_EQ(run.errors, "muller-lyer-render: --summary: " + c.error + "\n");
        EXPECT_EQ(folder.entries(), std::set<std::string>{"r.csv"});
    }
}

// Goes through the steps one by one, from reading and summarising to layout and drawing, and looks
// at the bitmap directly without writing an image file. A value's row is 402 - (value - 125) ×
// 13.28, rounded: the mean 134.8 gives 271.86, so row 272, and a trial of 131 gives 322.32, so row
// 322.
TEST(Summary, PictureShowsStandardMeansAndEachTrialsMark)
{
    Captured err;
    Console console(err.file.get(), false);
    const Bitmap image = drawSummary(layOutSummary(summarise(readRecordFiles({kFixture}, console))));
    // The size is asserted rather than expected, since the pixel positions below mean nothing in a
    // picture of another size.
    ASSERT_EQ(image.width(), 702);
    ASSERT_EQ(image.height(), 480);
    // The axis runs 125 … 150 over rows 402 … 70: 13.28 rows a pixel of length.
    // clang-format off
    const struct { const char* what; int x, y; Rgb color; } pixels[] = {
        {"standard 150: a dash",                64, 71, 0x606060}, {"standard: its dash ends", 71, 71, 0x606060},
        {"standard: a gap",                     72, 71, 0xFFFFFF}, {"standard: next column, in step", 232, 71, 0x606060},
        {"the 150 grid line in the gap",        72, 70, 0xE6E6E6},
        {"30°'s mean 134.8: row 272",          148, 272, 0x000000}, {"mean bar: 3 rows", 148, 273, 0x000000},
        {"mean bar: not 4",                    148, 274, 0xFFFFFF}, {"60°'s mean 145.33: row 132", 316, 132, 0x000000},
        {"P01 ascending 131: filled",           88, 322, 0xE69F00}, {"P01 131: disc's edge", 92, 322, 0xE69F00},
        {"P01 131: beyond the disc",            93, 322, 0xFFFFFF}, {"P01 descending 140: hollow", 88, 203, 0xFFFFFF},
        {"P01 140: its rim",                    91, 203, 0xE69F00}, {"participant 2 ascending 128", 208, 362, 0x56B4E9},
        {"the axis",                            63, 300, 0x000000}, {"a tick at 125",   57, 402, 0x000000},
    };
    // clang-format on
    for (const auto& p : pixels) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(image.pixel(p.x, p.y), p.color);
    }
}

// Two stacked trials that differ only in fin angle. The first participant's name holds non-ASCII
// letters and the characters & and <, which must be escaped for the file to be well-formed XML.
TEST(Summary, SvgHoldsThePicturesElementsAndAnyParticipantsName)
{
    const Summary summary = summarise(
        {trial("佐藤 & <co>", "stacked", 50, 30, 140, true), trial("P02", "stacked", 50, 60, 150, false)});
    const SummaryPlot plot = layOutSummary(summary);
    const std::string svg = summarySvg(plot);
    // Counts the places where a piece of text occurs, so the checks below can also demand that it
    // occurs exactly once or not at all.
    const auto count = [&svg](const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = svg.find(part); at != std::string::npos; at = svg.find(part, at + 1))
            ++n;
        return n;
    };
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    EXPECT_NE(
        svg.find("width=\"" + std::to_string(plot.width) + "\" height=\"" + std::to_string(plot.height)),
        std::string::npos);
    EXPECT_EQ(count("class=\"standard\""), 3u); // one per condition, one in the legend
    // Marks: the two trials, the descending one's white middle, and the
    // legend's four (its descending one hollow too).
    EXPECT_EQ(count("class=\"mark\""), 8u);
    // Participants are numbered in the order their trials were given, not by name: in byte order
    // P02 would come first.
    EXPECT_EQ(count(">#1 佐藤 &amp; &lt;co&gt;</text>"), 1u);
    EXPECT_EQ(count(">#2 P02</text>"), 1u);
    // Both trials are stacked, so the type does not tell the conditions apart and stays out of
    // their labels.
    EXPECT_EQ(count(">figure_type=stacked"), 0u);
    EXPECT_EQ(count(">fin_angle=30</text>"), 1u);
}

} // namespace
} // namespace ml::render

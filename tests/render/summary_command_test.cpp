// --summary as the renderer runs it: which trials count, the table it
// prints, the refusal of files that are not whole record files and of
// pictures too large, and that a fault writes nothing.
#include "record/record_row.h"
#include "render/console.h"
#include "render/exit_status.h"
#include "render/image_file.h"
#include "render/summary_command.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

namespace ml::render {
namespace {

// Two participants (P01 and 佐藤), fin angles 30 and 60, ascending and
// descending series, and one trial with no figure (line 8).
const std::string kFixture = ML_SUMMARY_FIXTURE;
// Judgments of P01 and P02 at five lengths, ten each; and adjustments of P01
// beside judgments of P03 (two lengths) and P04 (three, parted in one step).
const std::string kConstantFixture = ML_CONSTANT_FIXTURE;
const std::string kConstantMixedFixture = ML_CONSTANT_MIXED_FIXTURE;
// The method of limits: P01's four series of two categories (transitions
// 107, 109, 105, 111) and one with the end answer first; P02's two of three
// categories (limens 103 and 109, 105 and 111). The staircase: P01's track
// from 110 by 2 with five reversals (104 106 104 108 104, the first
// discarded) beside one cut short with a single reversal; its rows are not
// all in trial order.
const std::string kLimitsFixture = ML_LIMITS_FIXTURE;
const std::string kStaircaseFixture = ML_STAIRCASE_FIXTURE;

/// A temporary stream standing in for standard error or output.
struct Captured {
    // tmpfile() makes a file without a lasting name that vanishes when closed, so it never shows
    // up in the folder listings the tests check. The deleter closes it when the Captured goes out
    // of scope.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::tmpfile(), &std::fclose};

    // Returns all that was written since the stream was opened, not just what is new since the
    // last call. It may be called again, as it starts from the beginning each time and leaves the
    // position at the end.
    std::string text() const
    {
        std::fflush(file.get());
        std::rewind(file.get());
        std::string all;
        // An int, because fgetc returns EOF as a value outside the range of a byte; in a char, the
        // byte 0xFF could be taken for the end.
        for (int c; (c = std::fgetc(file.get())) != EOF;)
            all += static_cast<char>(c);
        return all;
    }
};

// What one summary leaves outside the folder. The status starts at -1 so that it cannot pass for a
// real result before the run has set it.
struct SummaryRun {
    int status = -1;
    std::string table;
    std::string errors;
};

// Calls runSummary inside the test process with a picture as the one output, its format chosen by
// the name's ending. Tests that ask for further tables or pictures call runSummary directly.
SummaryRun summarize(const std::vector<std::string>& files, const std::string& output)
{
    // Declared before the Console that is given its raw pointer, so the stream is closed after the
    // Console is gone.
    Captured err;
    Captured out;
    Console console(err.file.get(), false);
    SummaryRun run;
    run.status = runSummary(files, output, ImageFormat::ByName, false, console, out.file.get());
    run.table = out.text();
    run.errors = err.text();
    return run;
}

TEST(Summary, TableGivesEachConditionsPointOfSubjectiveEqualityBySeries)
{
    const test::TempFolder folder;
    // The first table weighs trials equally: (131 + 128 + 140 + 137 + 138) / 5 = 134.80, and
    // 134.80 - 150 = -15.20. The second weighs participants equally: (135.50 + 134.33) / 2 =
    // 134.92, and (150 - 134.92) / 150 = 10.06 %. That is why the descending mean is 138.33 in one
    // and 138.75 in the other: 佐藤's 137 and 138 are averaged to 137.5 before they meet P01's 140.
    const SummaryRun run = summarize({kFixture}, folder / "summary.png");
    EXPECT_EQ(run.status, kWritten);
    // 30°: ascending 131 128, descending 140 137 138; 60°: ascending 142 145, descending 149.
    EXPECT_EQ(run.table,
              "condition     standard  n_asc  pse_asc  n_desc  pse_desc  n     pse  constant_error\n"
              "fin_angle=30       150      2   129.50       3    138.33  5  134.80          -15.20\n"
              "fin_angle=60       150      2   143.50       1    149.00  3  145.33           -4.67\n"
              // Per participant: P01 135.50 and 145.50, 佐藤 134.33 and 145.00.
              "\n"
              "condition     standard  participants     pse    sd    se  magnitude_pct  pse_asc  pse_desc\n"
              "fin_angle=30       150             2  134.92  0.82  0.58          10.06   129.50    138.75\n"
              "fin_angle=60       150             2  145.25  0.35  0.25           3.17   143.50    149.00\n"
              "\n"
              "participant  condition     trials     pse  magnitude_pct\n"
              "P01          fin_angle=30       2  135.50           9.67\n"
              "P01          fin_angle=60       2  145.50           3.00\n"
              "佐藤       fin_angle=30       3  134.33          10.44\n"
              "佐藤       fin_angle=60       1  145.00           3.33\n");
    // A trial left out is a note and not a fault: the status above stays kWritten and the picture
    // is drawn from the rest.
    EXPECT_EQ(run.errors,
              "muller-lyer-render: " + kFixture + ":8: trial left out: figure_type 'none' draws no figure\n");
    // Lists the whole folder, so a stray temporary file would fail the test as well.
    EXPECT_EQ(folder.entries(), std::set<std::string>{"summary.png"});
}

// Each case puts a faulty file beside a good one. The fault must be named with its file and line,
// and neither table nor picture may appear, even for the good file.
TEST(Summary, FilesThatAreNotWholeRecordFilesAreRefusedAndNothingIsWritten)
{
    // Rows as written before experiments: their files read as before.
    const std::string header = recordHeader(kFirstGeneration);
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
        const test::TempFolder folder;
        // The unnamed stream is destroyed at the end of this statement, so the file is closed and
        // complete before it is read. Binary mode keeps the line ends as given.
        std::ofstream(folder / "r.csv", std::ios::binary) << c.contents;
        // A good file first: one bad file spoils the whole summary.
        const SummaryRun run = summarize({kFixture, folder / "r.csv"}, folder / "summary.svg");
        EXPECT_EQ(run.status, kInvalid);
        // The tables are held back as well: a reader must not take figures from part of the files
        // for the whole.
        EXPECT_EQ(run.table, "");
        // The note on the good file comes first because files are read in the order given; it
        // stays although the summary is then refused.
        EXPECT_EQ(run.errors,
                  "muller-lyer-render: " + kFixture
                      + ":8: trial left out: figure_type 'none' draws no figure\n"
                      + "muller-lyer-render: " + (folder / "r.csv") + c.error + "\n");
        EXPECT_EQ(folder.entries(), std::set<std::string>{"r.csv"});
    }
}

// Three rows, each spoiled in a different cell, so that none is left to summarise. Spoiling one
// cell of a valid row shows which cell caused each message.
TEST(Summary, TrialsWithoutADrawnFigureAreLeftOutAndNoneLeftIsAFault)
{
    const test::TempFolder folder;
    const std::string row = "P01,,1,,,1.0,linux,stacked,150,1,150,0,255,0,1,1,50,30,50,250,50,ascending,140,"
                            "-10,9000,90,0,no,next_trial,1,1920,1080\r\n";
    std::string typedAngle = row;
    // The commas belong to the search so that a whole cell is matched and not digits inside
    // another. $1E is 30 in the hexadecimal form that settings accept, but a record must hold the
    // plain number that was drawn.
    typedAngle.replace(typedAngle.find(",30,"), 4, ",$1E,");
    std::string noSeries = row;
    // Removes the word but not the commas around it, so the row keeps its 32 cells and is refused
    // for the empty series, not for its length.
    noSeries.replace(noSeries.find("ascending"), 9, "");
    std::string typedFinal = row;
    // A decimal fraction is refused too, though it is a number in the ordinary sense: this cell
    // takes whole numbers.
    typedFinal.replace(typedFinal.find(",140,"), 5, ",140.5,");
    std::ofstream(folder / "r.csv", std::ios::binary)
        << recordHeader(kFirstGeneration) << typedAngle << noSeries << typedFinal;

    const SummaryRun run = summarize({folder / "r.csv"}, folder / "summary.png");
    // Unlike a single trial left out, having none left is a failure.
    EXPECT_EQ(run.status, kInvalid);
    const std::string file = "muller-lyer-render: " + (folder / "r.csv");
    EXPECT_EQ(run.errors,
              file + ":2: trial left out: fin_angle '$1E' is not a number (the figure was not drawn)\n" + file
                  + ":3: trial left out: series '' is neither ascending nor descending\n" + file
                  + ":4: trial left out: final_length '140.5' is not a number\n"
                  + "muller-lyer-render: --summary: no trial to summarise\n");
    EXPECT_EQ(folder.entries(), std::set<std::string>{"r.csv"});
}

// Covers two separate limits. 1001 participants are one too many even for SVG, while 600 fin
// angles are refused because of the pixel width the PNG would need; the message then points to
// SVG.
TEST(Summary, MorePeopleOrConditionsThanOnePictureHoldsAreRefused)
{
    const std::string row = "P01,,1,,,1.0,linux,stacked,150,1,150,0,255,0,1,1,50,30,50,250,50,ascending,140,"
                            "-10,9000,90,0,no,next_trial,1,1920,1080\r\n";
    // clang-format off
    const struct { const char* name; const char* from; const char* output; int rows; std::string error; } cases[] = {
        {"1001 participants", "P01,", "s.svg", 1001, "1001 participants: one picture shows at most 1000; no picture written, the tables follow"},
        {"600 fin angles",    ",30,", "s.png", 600,
            "the picture would be 106066 x 480 pixels, too large for PNG or BMP: write SVG (-o NAME.svg); the tables follow"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder folder;
        // Kept open while the rows are added, and so closed explicitly before the summary reads
        // it.
        std::ofstream file(folder / "r.csv", std::ios::binary);
        file << recordHeader(kFirstGeneration);
        for (int i = 0; i < c.rows; ++i) {
            std::string numbered = row;
            const std::string from = c.from;
            // Makes the rows differ in the one cell the case is about: P0 to P1000 are 1001
            // participants, and the angles 0 to 599 are 600 conditions. The commas go back in with
            // the number, so the row keeps its cells.
            numbered.replace(numbered.find(from), from.size(),
                             from.front() == 'P' ? "P" + std::to_string(i) + ','
                                                 : ',' + std::to_string(i) + ',');
            file << numbered;
        }
        file.close();
        const SummaryRun run = summarize({folder / "r.csv"}, folder / c.output);
        // The status tells of the missing picture although the message announces the tables: a
        // script that waits for the picture must see a failure.
        EXPECT_EQ(run.status, kInvalid);
        EXPECT_EQ(run.errors, "muller-lyer-render: --summary: " + c.error + "\n");
        EXPECT_EQ(folder.entries(), std::set<std::string>{"r.csv"});
    }
}

// Judgment trials summarised on their own: a file of judgments alone (the
// picture at -o is theirs), and one mixed with adjustments (the adjustment
// tables count those alone; a cut-off judgment, too few levels and a fit that
// is not estimable are noted); the levels table for R beside them.
TEST(Summary, JudgmentsAreSummarisedOnTheirOwnPerParticipantAndCondition)
{
    // Shared by both runs below, so the last listing holds the files of the first run too.
    const test::TempFolder folder;
    Captured err;
    Captured out;
    Console console(err.file.get(), false);
    // The outputs go by position: the -o picture, a second picture, the levels table, the series
    // table and the staircase picture. P01's PSE of 100 against the standard 102 gives the error
    // -2 and 2 / 102 = 1.9608 %. P02 says "longer" 2 times of 10 at 100 and 6 at 102, so 0.5 lies
    // three quarters of the way, at 101.5. The class value is the mean of both participants,
    // 100.5274 for probit. P02's dip at x = 100 is noted but still fitted.
    EXPECT_EQ(runSummary({kConstantFixture}, {folder / "c.png", "", folder / "levels.csv"},
                         ImageFormat::ByName, false, console, out.file.get()),
              kWritten);
    // P01 answers 1, 3, 5, 7, 9 "longer" of 10 at 96 … 104: PSE 100, DL 2.2218.
    // clang-format off
    EXPECT_EQ(out.text(),
              "# method of constant stimuli: 100 judgments of 2 participants\n"
              "# levels: n presentations, k answered \"longer\", p = k / n\n"
              "participant  condition            standard    x   n  k       p\n"
              "P01          figure_type=stacked       102   96  10  1  0.1000\n"
              "P01          figure_type=stacked       102   98  10  3  0.3000\n"
              "P01          figure_type=stacked       102  100  10  5  0.5000\n"
              "P01          figure_type=stacked       102  102  10  7  0.7000\n"
              "P01          figure_type=stacked       102  104  10  9  0.9000\n"
              "P02          figure_type=stacked       102   96  10  0  0.0000\n"
              "P02          figure_type=stacked       102   98  10  3  0.3000\n"
              "P02          figure_type=stacked       102  100  10  2  0.2000\n"
              "P02          figure_type=stacked       102  102  10  6  0.6000\n"
              "P02          figure_type=stacked       102  104  10  9  0.9000\n"
              "\n"
              "# fits (guess and lapse rates 0): pse where p = 0.5, dl = (x75 - x25) / 2, se_pse by the delta method; pse_interpolated by linear interpolation\n"
              "participant  condition            standard  levels   n   model     fit       pse      x25       x75      dl  se_pse  constant_error  magnitude_pct  pse_interpolated\n"
              "P01          figure_type=stacked       102       5  50  probit  fitted  100.0000  97.7782  102.2218  2.2218  0.6615         -2.0000         1.9608          100.0000\n"
              "P01          figure_type=stacked       102       5  50   logit  fitted  100.0000  97.8288  102.1712  2.1712  0.6790         -2.0000         1.9608          100.0000\n"
              "P02          figure_type=stacked       102       5  50  probit  fitted  101.0548  99.1480  102.9616  1.9068  0.6080         -0.9452         0.9267          101.5000\n"
              "P02          figure_type=stacked       102       5  50   logit  fitted  101.1085  99.2644  102.9526  1.8441  0.6213         -0.8915         0.8740          101.5000\n"
              "\n"
              "# the class: the mean of the estimable participants' pse\n"
              "condition            standard   model  participants  estimable       pse      sd      se  constant_error  magnitude_pct\n"
              "figure_type=stacked       102  probit             2          2  100.5274  0.7458  0.5274         -1.4726         1.4437\n"
              "figure_type=stacked       102   logit             2          2  100.5543  0.7839  0.5543         -1.4457         1.4174\n");
    // clang-format on
    EXPECT_EQ(err.text(),
              "muller-lyer-render: --summary: participant P02, figure_type=stacked: the proportion of "
              "\"longer\" falls as x rises (at x = 100)\n");
    std::ifstream levels(folder / "levels.csv", std::ios::binary);
    const std::string csv{std::istreambuf_iterator<char>(levels), {}};
    // Cuts before the second "P01,", which leaves the header and the first data row. The file
    // gives k before n (1,10), while the printed table gives n before k; code that reads one must
    // not assume the order of the other.
    EXPECT_EQ(csv.substr(0, csv.find("P01,", csv.find("P01,") + 1)),
              "participant,condition,figure_type,shaft_length,shaft_width,gap,frame_gray,fill_gray,fin_gray,"
              "frame_width,fin_width,fin_length,fin_angle,x,k,n\r\n"
              "P01,figure_type=stacked,stacked,102,1,150,0,255,0,1,1,50,30,96,1,10\r\n");
    // The header and one row for each of five levels of two participants.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 11);
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"c.png", "levels.csv"}));

    // New streams for the second run: text() returns everything since the start, so with the old
    // ones the first run's output would be compared again.
    Captured mixedErr;
    Captured mixedOut;
    Console mixedConsole(mixedErr.file.get(), false);
    // The adjustments 95 and 99 average 97, and with one participant there is no sd, hence NA. P03
    // has too few levels for a fit. P04 has enough, but the answers jump from none at 100 to all
    // at 104, so no slope can be estimated; interpolation still gives 102. With neither estimable
    // the class has no mean. All this is reported in notes, and the status remains kWritten.
    EXPECT_EQ(runSummary({kConstantMixedFixture}, {folder / "m.png", folder / "m.svg"}, ImageFormat::ByName,
                         false, mixedConsole, mixedOut.file.get()),
              kWritten);
    // clang-format off
    EXPECT_EQ(mixedOut.text(),
              "condition            standard  n_asc  pse_asc  n_desc  pse_desc  n    pse  constant_error\n"
              "figure_type=stacked       102      1    95.00       1     99.00  2  97.00           -5.00\n"
              "\n"
              "condition            standard  participants    pse  sd  se  magnitude_pct  pse_asc  pse_desc\n"
              "figure_type=stacked       102             1  97.00  NA  NA           4.90    95.00     99.00\n"
              "\n"
              "participant  condition            trials    pse  magnitude_pct\n"
              "P01          figure_type=stacked       2  97.00           4.90\n"
              "\n"
              "# method of constant stimuli: 10 judgments of 2 participants (the tables above count the 2 adjustment trials alone)\n"
              "# levels: n presentations, k answered \"longer\", p = k / n\n"
              "participant  condition            standard    x  n  k       p\n"
              "P03          figure_type=stacked       102   96  2  0  0.0000\n"
              "P03          figure_type=stacked       102  104  2  2  1.0000\n"
              "P04          figure_type=stacked       102   96  2  0  0.0000\n"
              "P04          figure_type=stacked       102  100  2  0  0.0000\n"
              "P04          figure_type=stacked       102  104  2  2  1.0000\n"
              "\n"
              "# fits (guess and lapse rates 0): pse where p = 0.5, dl = (x75 - x25) / 2, se_pse by the delta method; pse_interpolated by linear interpolation\n"
              "participant  condition            standard  levels  n   model            fit  pse  x25  x75  dl  se_pse  constant_error  magnitude_pct  pse_interpolated\n"
              "P03          figure_type=stacked       102       2  4  probit        refused   NA   NA   NA  NA      NA              NA             NA                NA\n"
              "P03          figure_type=stacked       102       2  4   logit        refused   NA   NA   NA  NA      NA              NA             NA                NA\n"
              "P04          figure_type=stacked       102       3  6  probit  not_estimable   NA   NA   NA  NA      NA              NA             NA          102.0000\n"
              "P04          figure_type=stacked       102       3  6   logit  not_estimable   NA   NA   NA  NA      NA              NA             NA          102.0000\n"
              "\n"
              "# the class: the mean of the estimable participants' pse\n"
              "condition            standard   model  participants  estimable  pse  sd  se  constant_error  magnitude_pct\n"
              "figure_type=stacked       102  probit             2          0   NA  NA  NA              NA             NA\n"
              "figure_type=stacked       102   logit             2          0   NA  NA  NA              NA             NA\n");
    // clang-format on
    EXPECT_EQ(
        mixedErr.text(),
        "muller-lyer-render: " + kConstantMixedFixture
            + ":14: trial left out: an experiment's trial cut off by closing the window\n"
              "muller-lyer-render: --summary: participant P03, figure_type=stacked: no fit: a fit needs at "
              "least 3 levels; these trials have 2\n"
              "muller-lyer-render: --summary: participant P04, figure_type=stacked: not estimable: the "
              "answers "
              "change from \"shorter\" to \"longer\" in one step (complete separation); the 50 % point by "
              "linear interpolation: 102.0000\n");
    // The second run adds its two pictures and leaves the first run's files in place.
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"c.png", "levels.csv", "m.png", "m.svg"}));
}

// Reads in binary mode, so the carriage returns of a CSV file are kept for comparison. A file that
// cannot be opened gives an empty string and not an error.
std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Follows one fixture from single series to participants to the class, so that a wrong figure can
// be traced to the step where it first appears.
TEST(Summary, MethodOfLimitsGivesEachSeriesPointAndEachParticipantsFigures)
{
    const test::TempFolder folder;
    Captured err;
    Captured out;
    Console console(err.file.get(), false);
    // P01's points 107, 109, 105 and 111 average 108; their squared deviations 1, 1, 9 and 9 give
    // sd = sqrt(20 / 3) = 2.5820 and se = 2.5820 / 2 = 1.2910. The fifth series has no point and
    // does not count in n. P02's upper limens average 110 and the lower 104, an interval of 6 and
    // a dl of half that. The magnitude has the opposite sign to the error: a PSE above the
    // standard gives -8 %. The status is kWritten although l.png is refused with a note.
    EXPECT_EQ(runSummary({kLimitsFixture}, {folder / "l.png", "", "", folder / "series.csv"},
                         ImageFormat::ByName, false, console, out.file.get()),
              kWritten);
    // clang-format off
    EXPECT_EQ(out.text(),
              "# method of limits: 32 presentations of 2 participants\n"
              "# series: point = the transition point (two categories) or the midpoint of the limens (three), in pixels\n"
              "participant  condition            standard  run  series   direction  categories  presentations               end     lower     upper     point\n"
              "P01          figure_type=stacked       100    1       1   ascending           2              6           changed        NA        NA  107.0000\n"
              "P01          figure_type=stacked       100    1       2  descending           2              4           changed        NA        NA  109.0000\n"
              "P01          figure_type=stacked       100    1       3   ascending           2              5           changed        NA        NA  105.0000\n"
              "P01          figure_type=stacked       100    1       4  descending           2              3           changed        NA        NA  111.0000\n"
              "P01          figure_type=stacked       100    1       5   ascending           2              1  end_answer_first        NA        NA        NA\n"
              "P02          figure_type=stacked       100    1       1   ascending           3              7           changed  103.0000  109.0000  106.0000\n"
              "P02          figure_type=stacked       100    1       2  descending           3              6           changed  105.0000  111.0000  108.0000\n"
              "\n"
              "# participants: the mean of the series' points, sd (n - 1), se = sd / sqrt(n)\n"
              "participant  condition            standard  categories  series  left_out  pse_ascending  pse_descending       pse      sd      se  constant_error  magnitude_pct  descending_minus_ascending  upper_limen  lower_limen  uncertainty_interval      dl\n"
              "P01          figure_type=stacked       100           2       5         1       106.0000        110.0000  108.0000  2.5820  1.2910         +8.0000        -8.0000                     +4.0000           NA           NA                    NA      NA\n"
              "P02          figure_type=stacked       100           3       2         0       106.0000        108.0000  107.0000  1.4142  1.0000         +7.0000        -7.0000                     +2.0000     110.0000     104.0000                6.0000  3.0000\n"
              "\n"
              "# the class: the mean of the participants' pse\n"
              "condition            standard  participants  with_pse       pse  constant_error  magnitude_pct\n"
              "figure_type=stacked       100             2         2  107.5000         +7.5000        -7.5000\n");
    // clang-format on
    EXPECT_EQ(err.text(),
              "muller-lyer-render: --summary: participant P01, figure_type=stacked: 1 of 5 series left out "
              "without a transition point: 1 with the end answer first\n"
              "muller-lyer-render: -o: the method of limits has no picture: '"
                  + (folder / "l.png") + "' not written\n");
    const std::string csv = contentsOf(folder / "series.csv");
    // Takes the text up to and including the second line end: the header and the first
    // presentation. The first + 2 steps past the header's line end, the last one keeps the row's
    // own.
    EXPECT_EQ(
        csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2) + 2),
        "participant,condition,figure_type,shaft_length,shaft_width,gap,frame_gray,fill_gray,fin_gray,"
        "frame_width,fin_width,fin_length,fin_angle,method,run,run_start,track,direction,presentation,length,"
        "response,reversal\r\n"
        "P01,figure_type=stacked,stacked,100,1,150,0,255,0,1,1,50,40,limits,1,2026-12-20T10:00:00.000+09:00,"
        "1,"
        "ascending,1,98,shorter,NA\r\n");
    // The header and one row for each of the 32 presentations. The series with the end answer
    // first is among them: it is left out of the means, not out of the data.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 33);
    // Confirms the note on standard error: l.png was named but must not exist.
    EXPECT_EQ(folder.entries(), std::set<std::string>{"series.csv"});
}

// Checks the estimate of each track, the handling of a track with too few reversals, and that the
// picture goes to both names asked for.
TEST(Summary, StaircaseGivesEachTracksEstimateAndItsPicture)
{
    const test::TempFolder folder;
    Captured err;
    Captured out;
    Console console(err.file.get(), false);
    // The second track turns at 104, 106, 104, 108 and 104. Without the first, (106 + 104 + 108 +
    // 104) / 4 = 105.5. The first track has a single reversal, which is discarded, so it has no
    // estimate and is left out of P01's mean. The lengths printed must follow the order of
    // presentation and not that of the rows in the file, since reversals depend on it.
    EXPECT_EQ(runSummary({kStaircaseFixture}, {folder / "s.png", "", "", "", folder / "tracks.svg"},
                         ImageFormat::ByName, false, console, out.file.get()),
              kWritten);
    // clang-format off
    EXPECT_EQ(out.text(),
              "# staircase (one up, one down): 13 presentations of 1 participant\n"
              "# tracks: estimate = the mean of the reversal lengths after the first discard; lengths in order, * a reversal\n"
              "participant  condition            standard  run  track   direction  presentations  reversals        stop  discard  estimate                                       lengths\n"
              "P01          figure_type=stacked       100    1      1   ascending              3          1  unfinished        1        NA                                     90,92,94*\n"
              "P01          figure_type=stacked       100    1      2  descending             10          5   reversals        1  105.5000  110,108,106,104*,106*,104*,106,108*,106,104*\n"
              "\n"
              "# participants: pse = the mean of the tracks' estimates\n"
              "participant  condition            standard  tracks  left_out       pse  constant_error  magnitude_pct\n"
              "P01          figure_type=stacked       100       2         1  105.5000         +5.5000        -5.5000\n"
              "\n"
              "# the class: the mean of the participants' pse\n"
              "condition            standard  participants  with_pse       pse  constant_error  magnitude_pct\n"
              "figure_type=stacked       100             1         1  105.5000         +5.5000        -5.5000\n");
    // clang-format on
    EXPECT_EQ(err.text(),
              "muller-lyer-render: --summary: participant P01, figure_type=stacked: 1 of 2 tracks left "
              "out without an estimate (no reversal after the discarded ones)\n");
    // -o gets the picture too, there being nothing else to draw: the same one.
    EXPECT_EQ(folder.entries(), (std::set<std::string>{"s.png", "tracks.svg"}));
    const std::string svg = contentsOf(folder / "tracks.svg");
    // The angle brackets tie the search to a whole text element, so the title must match from
    // start to end.
    EXPECT_NE(svg.find(">staircase: length (px) by presentation: 13 presentations, 1 participant<"),
              std::string::npos);
}

// Summarises the mixed file alone, then again beside the two adaptive fixtures. The first output
// must be repeated unchanged at the head of the second, with the new blocks after it.
TEST(Summary, AdaptiveRowsLeaveTheOtherMethodsTablesAsTheyWere)
{
    const test::TempFolder folder;
    Captured aloneErr;
    Captured alone;
    Console aloneConsole(aloneErr.file.get(), false);
    // The baseline. Its text and picture are what the second run is measured against, so no
    // expected table is written out here.
    runSummary({kConstantMixedFixture}, {folder / "a.png"}, ImageFormat::ByName, false, aloneConsole,
               alone.file.get());
    Captured err;
    Captured out;
    Console console(err.file.get(), false);
    // The series table and the staircase picture get names of their own, in the fourth and fifth
    // places, while -o is left to the adjustments.
    EXPECT_EQ(runSummary({kConstantMixedFixture, kLimitsFixture, kStaircaseFixture},
                         {folder / "b.png", "", "", folder / "series.csv", folder / "s.svg"},
                         ImageFormat::ByName, false, console, out.file.get()),
              kWritten);
    const std::string text = out.text();
    // Has to stop the test on a mismatch: if the text were shorter than the baseline, the substr
    // below would start past its end and throw.
    ASSERT_EQ(text.substr(0, alone.text().size()), alone.text());
    // 56 is the length of the expected string, line ends included, and must change with it. The
    // leading line end is the blank line between the blocks.
    EXPECT_EQ(text.substr(alone.text().size(), 56),
              "\n# method of limits: 32 presentations of 2 participants\n");
    // Searched for and not compared by position, because the length of the limits tables before it
    // is not fixed here; the two line ends require a blank line in front.
    EXPECT_NE(text.find("\n\n# staircase (one up, one down): 13 presentations of 1 participant\n"),
              std::string::npos);
    // The adjustment picture is -o's, as without the adaptive rows.
    EXPECT_EQ(contentsOf(folder / "a.png"), contentsOf(folder / "b.png"));
    const std::string csv = contentsOf(folder / "series.csv");
    // One header, then the 32 presentations of the limits and the 13 of the staircase in the same
    // table. Adjustments and judgments add no rows to it.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 32 + 13);
}

} // namespace
} // namespace ml::render

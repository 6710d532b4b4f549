/*
 * Carries a summary from record files to pictures, tables and an exit status. The outputs are
 * first checked against each other, the table's stream and the record files; the trials are then
 * read, rid of repeats and parted by method. Each method with trials adds its tables to one text
 * and may write a picture, and a failure there is merged into the status by worse instead of
 * ending the run. The text is printed last, so that it still comes out when a picture was refused.
 */
#include "render/summary_command.h"

#include "platform/canvas/bitmap.h"
#include "render/console.h"
#include "render/exit_status.h"
#include "render/file_identity.h"
#include "render/image_file.h"
#include "summary/adaptive_summary.h"
#include "summary/adaptive_table.h"
#include "summary/constant_summary.h"
#include "summary/constant_table.h"
#include "summary/psychometric_plot.h"
#include "summary/staircase_plot.h"
#include "summary/summary_conditions.h"
#include "summary/summary_image.h"
#include "summary/summary_plot.h"
#include "summary/summary_records.h"
#include "summary/summary_svg.h"
#include "summary/summary_table.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace ml::render {

namespace {

using summary::drawSummary;
using summary::kMostPlotted;
using summary::layOutSummary;
using summary::pseTable;
using summary::readRecordFiles;
using summary::summarise;
using summary::Summary;
using summary::SummaryPlot;
using summary::summarySvg;

/// The most pixels a summary bitmap may have (160 MB of them): many times a
/// class's picture, and no more than any machine that runs the program holds.
constexpr std::int64_t kMostPixels = 40000000;

/// An output file and the option that names it.
struct NamedOutput {
    // Both pointers are borrowed: the option is a string literal that messages are reported under,
    // and the path belongs to the caller's SummaryOutputs, which must outlive this.
    const char* option;
    const std::string* path;
};

/// The record files to read, each file once however it is named, or nothing
/// when an output would write over one of them, over another output or over
/// the table (standard output): then the console has heard why.
std::optional<std::vector<std::string>> filesToRead(const std::vector<std::string>& recordFiles,
                                                    const std::vector<NamedOutput>& outputs, Console& console,
                                                    std::FILE* table)
{
    // The outputs accepted so far, with pointers into the outputs vector, which must not change
    // while this list is in use.
    std::vector<std::pair<std::optional<FileIdentity>, const NamedOutput*>> targets;
    for (const NamedOutput& output : outputs) {
        // Compared with the open descriptor rather than a name, since a shell may have sent
        // standard output to this very file.
        if (namesOpenFile(*output.path, fileno(table))) {
            console.error(output.option,
                          "'" + *output.path + "' is standard output, where the table goes: give "
                              + output.option + " a file");
            return std::nullopt;
        }
        const std::optional<FileIdentity> target = FileIdentity::of(*output.path);
        for (const auto& [other, named] : targets) {
            // The first test is needed because two empty optionals compare equal: without it, two
            // outputs whose identity can't be told would count as one file.
            if (target && target == other) {
                console.error(output.option,
                              "'" + *output.path + "' is the file " + named->option + " writes");
                return std::nullopt;
            }
        }
        targets.emplace_back(target, &output);
    }
    std::vector<std::string> files;
    // The first path seen for each identity, kept so that the note about a repeat can quote the
    // earlier spelling.
    std::vector<std::pair<FileIdentity, const std::string*>> read;
    for (const std::string& path : recordFiles) {
        const std::optional<FileIdentity> file = FileIdentity::of(path);
        for (const auto& [target, output] : targets) {
            // Refused before anything is read or written, because writing the output would destroy
            // the trials it is made from.
            if (file && file == target) {
                console.error(output->option, "'" + *output->path + "' is one of the summary's record files");
                return std::nullopt;
            }
        }
        // Only a file that is there has an identity of its own; a missing
        // one is refused when it is read.
        if (file && file->absent.empty()) {
            const auto earlier = std::find_if(read.begin(), read.end(),
                                              [&file](const auto& seen) { return seen.first == *file; });
            if (earlier != read.end()) {
                console.error("--summary",
                              "'" + path + "' is the same file as '" + *earlier->second + "': counted once");
                continue;
            }
            read.emplace_back(*file, &path);
        }
        // A path that has no identity, or that isn't there, also ends up here, so that the reader
        // can report it under its own name.
        files.push_back(path);
    }
    return files;
}

} // namespace

bool wantsSvg(const std::string& path, ImageFormat format)
{
    // A format asked for outright wins over the name: "a.svg" with PNG asked for is not SVG.
    if (format != ImageFormat::ByName)
        return format == ImageFormat::Svg;
    return endsInIgnoringCase(path, ".svg");
}

namespace {

/// Whether one picture shows them all; if not, the console hears why.
bool fitsOnePicture(std::size_t participants, std::size_t conditions, Console& console)
{
    // Participants are tested first and the first excess ends the loop, so a summary too large in
    // both ways gives one message. A count equal to kMostPlotted still fits.
    for (const auto& [count, what] :
         {std::pair{participants, "participants"}, std::pair{conditions, "conditions"}}) {
        if (count > kMostPlotted) {
            console.error("--summary",
                          std::to_string(count) + ' ' + what + ": one picture shows at most "
                              + std::to_string(kMostPlotted) + "; no picture written, the tables follow");
            return false;
        }
    }
    return true;
}

/// Writes a picture to output; kWritten, or what kept it from being
/// written (said on the console).
int writePlot(const SummaryPlot& plot, const char* option, const std::string& output, ImageFormat format,
              Console& console)
{
    const bool svg = wantsSvg(output, format);
    // The width is widened before the product, which could overflow an int: 50000 x 50000 is
    // 2,500,000,000. Exactly 40,000,000 pixels, say 8000 x 5000, still pass. SVG is exempt, as it
    // holds shapes and not pixels. The test comes before drawSummary so that the bitmap is never
    // allocated.
    if (!svg && static_cast<std::int64_t>(plot.width) * plot.height > kMostPixels) {
        console.error("--summary",
                      "the picture would be " + std::to_string(plot.width) + " x "
                          + std::to_string(plot.height)
                          + " pixels, too large for PNG or BMP: write SVG (-o NAME.svg); the tables follow");
        return kInvalid;
    }
    ImageFileWriter writer;
    std::string failure;
    if (svg) {
        const std::string svg = summarySvg(plot);
        failure = writer.writeBytes(output, std::vector<std::uint8_t>(svg.begin(), svg.end()));
    } else {
        // BMP has to be asked for by format; a name's ending decides only between SVG and PNG.
        failure
            = writer.write(output, drawSummary(plot), format == ImageFormat::Bmp ? format : ImageFormat::Png);
    }
    if (!failure.empty()) {
        console.error(option, failure);
        return kWriteFailed;
    }
    return kWritten;
}

/// The worse of two outcomes: a write failure over a refusal over success.
int worse(int a, int b)
{
    // Spelled out case by case, so that the ranking doesn't hang on the numbers behind the
    // statuses. worse(kWritten, kInvalid) and worse(kInvalid, kWritten) both give kInvalid.
    if (a == kWriteFailed || b == kWriteFailed)
        return kWriteFailed;
    return a == kWritten ? b : a;
}

/// The constant method's tables, each under a title line that R's
/// read.table takes for a comment.
std::string constantTables(const summary::ConstantSummary& constant, std::size_t adjustmentTrials)
{
    // The count of participants comes from the constant method's own grouping, so someone with
    // adjustment trials alone isn't counted in this title.
    const std::size_t people = constant.grouping.participants.size();
    std::string text = "# method of constant stimuli: " + std::to_string(constant.judgments)
        + (constant.judgments == 1 ? " judgment of " : " judgments of ") + std::to_string(people)
        + (people == 1 ? " participant" : " participants");
    // Said only when adjustment tables stand above these in the same output; with judgments alone
    // there is nothing above to explain.
    if (adjustmentTrials > 0)
        text += " (the tables above count the " + std::to_string(adjustmentTrials) + " adjustment "
            + (adjustmentTrials == 1 ? "trial" : "trials") + " alone)";
    return text + "\n# levels: n presentations, k answered \"longer\", p = k / n\n"
        + summary::constantLevelsTable(constant)
        + "\n# fits (guess and lapse rates 0): pse where p = 0.5, dl = (x75 - x25) / 2, se_pse by the delta "
          "method; pse_interpolated by linear interpolation\n"
        + summary::constantFitTable(constant) + "\n# the class: the mean of the estimable participants' pse\n"
        + summary::constantClassTable(constant);
}

/// An adaptive method's tables, under title lines as the constant method's.
std::string adaptiveTables(const summary::AdaptiveSummary& adaptive)
{
    // Any method but Limits is worded as a staircase here, so a further adaptive method would need
    // titles of its own.
    const bool limits = adaptive.method == TrialMethod::Limits;
    const std::size_t people = adaptive.grouping.participants.size();
    std::string text = std::string(limits ? "# method of limits: " : "# staircase (one up, one down): ")
        + std::to_string(adaptive.presentations)
        + (adaptive.presentations == 1 ? " presentation of " : " presentations of ") + std::to_string(people)
        + (people == 1 ? " participant" : " participants") + '\n';
    if (limits)
        text += "# series: point = the transition point (two categories) or the midpoint of the limens "
                "(three), in pixels\n";
    else
        text += "# tracks: estimate = the mean of the reversal lengths after the first discard; lengths in "
                "order, * a reversal\n";
    // The title lines above end in a line break, so the table's header follows its comment
    // directly; the next title starts with one, which sets the tables apart by a blank line.
    text += summary::adaptiveSeriesTable(adaptive);
    if (limits)
        text += "\n# participants: the mean of the series' points, sd (n - 1), se = sd / sqrt(n)\n";
    else
        text += "\n# participants: pse = the mean of the tracks' estimates\n";
    return text + summary::adaptiveParticipantTable(adaptive)
        + "\n# the class: the mean of the participants' pse\n" + summary::adaptiveClassTable(adaptive);
}

/// Writes text to path; kWritten, or kWriteFailed (said on the console).
int writeText(const std::string& text, const char* option, const std::string& path, Console& console)
{
    ImageFileWriter writer;
    const std::string failure = writer.writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    if (failure.empty())
        return kWritten;
    console.error(option, failure);
    return kWriteFailed;
}

} // namespace

int runSummary(const std::vector<std::string>& recordFiles, const SummaryOutputs& outputs, ImageFormat format,
               bool keepUnadjusted, Console& console, std::FILE* table)
{
    // The -o picture must stay first: named.front() stands for it further down, when another
    // method's picture takes its place. It is listed without a test for an empty path, unlike the
    // others.
    std::vector<NamedOutput> named{{"-o", &outputs.picture}};
    if (!outputs.psychometric.empty())
        named.push_back({"--psychometric", &outputs.psychometric});
    if (!outputs.levels.empty())
        named.push_back({"--levels", &outputs.levels});
    if (!outputs.series.empty())
        named.push_back({"--series", &outputs.series});
    if (!outputs.staircase.empty())
        named.push_back({"--staircase", &outputs.staircase});
    // Done before any reading, so that a clash between files leaves every one of them untouched.
    const std::optional<std::vector<std::string>> files = filesToRead(recordFiles, named, console, table);
    if (!files)
        return kInvalid;
    std::vector<RecordedTrial> trials;
    try {
        // Notes go to the console and reading goes on; a RecordFault ends the run, and no trial
        // from the other files is used.
        trials = readRecordFiles(
            *files,
            [&console](const std::string& where, const std::string& note) { console.error(where, note); },
            keepUnadjusted);
    } catch (const RecordFault& fault) {
        console.error(fault.where, fault.message);
        return kInvalid;
    }
    // Comes before the trials are parted by method, so that repeats are looked for across all of
    // them together.
    summary::countEachRunAndTrialOnce(trials, [&console](const std::string& where, const std::string& note) {
        console.error(where, note);
    });
    // These three calls part the trials by method; from here on, trials stands for the adjustment
    // trials alone, and the tests of trials.empty() below rely on that.
    const std::vector<RecordedTrial> limitsTrials = summary::takeMethod(trials, TrialMethod::Limits);
    const std::vector<RecordedTrial> staircaseTrials = summary::takeMethod(trials, TrialMethod::Staircase);
    const std::vector<RecordedTrial> judgments = summary::takeJudgments(trials);
    if (trials.empty() && judgments.empty() && limitsTrials.empty() && staircaseTrials.empty()) {
        console.error("--summary", "no trial to summarise");
        return kInvalid;
    }

    // The tables whatever became of the pictures: a class too large for one
    // picture still gets its figures. The adjustment's tables first and
    // unchanged, for those who read them by column; the per-participant
    // figures follow, each table after a blank line; then the constant
    // method's.
    int status = kWritten;
    // Gathers the tables of all methods, to be printed in one go at the end.
    std::string text;
    if (!trials.empty()) {
        const Summary summary = summarise(trials);
        // The check comes before the layout, and a refusal only marks the status: the tables below
        // are built either way.
        if (fitsOnePicture(summary.participants.size(), summary.conditions.size(), console))
            status = writePlot(layOutSummary(summary), "-o", outputs.picture, format, console);
        else
            status = kInvalid;
        text = pseTable(summary) + '\n' + summary::classTable(summary) + '\n'
            + summary::participantTable(summary);
    }
    // Summarised even without judgments, because the levels file further down is written from it
    // and then holds its header alone.
    const summary::ConstantSummary constant = summary::summariseConstant(judgments);
    if (!judgments.empty()) {
        for (const std::string& note : summary::constantNotes(constant))
            console.error("--summary", note);
        std::vector<NamedOutput> pictures;
        // With no adjustment trial, nothing has been written to -o yet, so the psychometric
        // picture goes there. When --psychometric is given as well, both files get the same
        // picture.
        if (trials.empty())
            pictures.push_back(named.front());
        if (!outputs.psychometric.empty())
            pictures.push_back({"--psychometric", &outputs.psychometric});
        // The list is tested first, so that nobody hears of a picture being too large when none
        // was wanted. With adjustment trials and no --psychometric the list is empty.
        if (!pictures.empty()
            && fitsOnePicture(constant.grouping.participants.size(), constant.grouping.conditions.size(),
                              console)) {
            // Laid out once for both files; each write still reports under its own option, and a
            // failure of the first doesn't keep the second from being tried.
            const SummaryPlot plot = summary::layOutPsychometric(constant);
            for (const NamedOutput& picture : pictures)
                status = worse(status, writePlot(plot, picture.option, *picture.path, format, console));
        } else if (!pictures.empty()) {
            status = worse(status, kInvalid);
        }
        // The blank line is only a separator, so output that starts with these tables has none at
        // its top.
        text += (text.empty() ? "" : "\n") + constantTables(constant, trials.size());
    }
    if (!outputs.levels.empty())
        status = worse(status,
                       writeText(summary::constantLevelsCsv(constant), "--levels", outputs.levels, console));

    // Starts with the header and gains rows method by method, limits before staircase, so a run
    // without adaptive trials still gives a valid file.
    std::string seriesCsv = summary::adaptiveSeriesCsvHeader();
    // The pairs hold pointers, so the trial lists aren't copied; the order here is also the order
    // of the printed tables.
    for (const auto& [presentations, method] : {std::pair{&limitsTrials, TrialMethod::Limits},
                                                std::pair{&staircaseTrials, TrialMethod::Staircase}}) {
        if (presentations->empty())
            continue;
        const summary::AdaptiveSummary adaptive = summary::summariseAdaptive(*presentations, method);
        for (const std::string& note : adaptive.notes)
            console.error("--summary", note);
        seriesCsv += summary::adaptiveSeriesCsvRows(adaptive);
        text += (text.empty() ? "" : "\n") + adaptiveTables(adaptive);
        // Only the staircase goes on to a picture; the method of limits is done once its tables
        // and rows are added.
        if (method != TrialMethod::Staircase)
            continue;
        std::vector<NamedOutput> pictures;
        // The -o picture falls to the staircase only when neither adjustment trials nor judgments
        // have claimed it; limits trials don't matter, having no picture. This keeps two methods
        // from writing over each other.
        if (trials.empty() && judgments.empty())
            pictures.push_back(named.front());
        if (!outputs.staircase.empty())
            pictures.push_back({"--staircase", &outputs.staircase});
        if (!pictures.empty()
            && fitsOnePicture(adaptive.grouping.participants.size(), adaptive.grouping.conditions.size(),
                              console)) {
            const SummaryPlot plot = summary::layOutStaircase(adaptive);
            for (const NamedOutput& picture : pictures)
                status = worse(status, writePlot(plot, picture.option, *picture.path, format, console));
        } else if (!pictures.empty()) {
            status = worse(status, kInvalid);
        }
    }
    // Must come after the loop, when both methods have added their rows.
    if (!outputs.series.empty())
        status = worse(status, writeText(seriesCsv, "--series", outputs.series, console));
    // The case of no trials at all returned earlier, so limits trials are all there is here. The
    // message leaves the status as it is.
    if (trials.empty() && judgments.empty() && staircaseTrials.empty())
        console.error("-o", "the method of limits has no picture: '" + outputs.picture + "' not written");
    // Cleared so that a failure doesn't show the error of some earlier call. The flush is tested
    // too, since fputs may only fill the buffer and a closed pipe or full disk comes to light
    // there.
    errno = 0;
    if (std::fputs(text.c_str(), table) < 0 || std::fflush(table) != 0) {
        console.error({}, std::string("cannot write to standard output: ") + std::strerror(errno));
        // A lost table outranks a refused picture, the same ranking that worse keeps.
        return kWriteFailed;
    }
    return status;
}

} // namespace ml::render

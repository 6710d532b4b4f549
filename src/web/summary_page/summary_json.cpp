/*
 * Turns record files into one JSON text for the page. summaryJson reads the files one by one,
 * gathers their trials and notes, removes repeats across files, and splits the trials by method;
 * constantJson and adaptiveJson then write the shares of the other methods into the same JsonText,
 * while the adjustment trials are written by summaryJson itself. The helpers append in place and
 * depend on being called in the order of the output, since some leave an object open for their
 * caller to go on with.
 */
#include "web/summary_page/summary_json.h"

#include "export/png_encoder.h"
#include "platform/canvas/bitmap.h"
#include "record/record_reader.h"
#include "summary/adaptive_summary.h"
#include "summary/adaptive_table.h"
#include "summary/constant_summary.h"
#include "summary/constant_table.h"
#include "summary/decimal_text.h"
#include "summary/psychometric_plot.h"
#include "summary/staircase_plot.h"
#include "summary/summary_conditions.h"
#include "summary/summary_figures.h"
#include "summary/summary_image.h"
#include "summary/summary_plot.h"
#include "summary/summary_records.h"
#include "summary/summary_svg.h"
#include "web/json_text.h"

#include <cstddef>

namespace ml::web {

namespace {

/// The page draws the per-trial picture for up to this many trials: beyond
/// it the picture would be tens of megabytes of SVG that a browser takes
/// many seconds to lay out, and its marks would cover each other anyway.
constexpr std::size_t kMostPicturedTrials = 20000;

/// The most pixels of the psychometric picture the page gets as PNG: the
/// renderer's limit for a PNG.
constexpr std::int64_t kMostPngPixels = 40000000;

using summary::ConditionFigures;
using summary::ParticipantFigures;
using summary::Summary;
using summary::SummaryCondition;

// Gives a finished JSON object as text, so that notes can be collected before the output is begun.
// file is the index in summaryJson's paths.
std::string noteJson(std::size_t file, const std::string& where, const std::string& text, bool leftOut)
{
    JsonText out;
    out << "{\"file\":" << file;
    out.field("where", where).field("text", text).key("leftOut").literal(leftOut) << '}';
    return out.take();
}

/// [each(item), …], each item appended by each(out, item).
template <typename Items, typename Each> void array(JsonText& out, const Items& items, Each each)
{
    // each must append exactly one JSON value, as only the commas between items are written here.
    // No items gives [].
    out << '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out << ',';
        first = false;
        each(out, item);
    }
    out << ']';
}

// This and numberEach have the shape array calls: the output first, then one item.
void quotedEach(JsonText& out, const std::string& text)
{
    out.quoted(text);
}

void numberEach(JsonText& out, std::int32_t number)
{
    out << number;
}

/// A condition's name, figure type, setting values and standard, the start
/// of each condition object.
void conditionHead(JsonText& out, const SummaryCondition& condition)
{
    // The object is left open: the caller adds its own members and the closing brace.
    out << '{';
    out.field("name", summary::conditionName(condition))
        .field("figureType", condition.figureType)
        .key("values");
    array(out, condition.settings, numberEach);
    // Text appended with << brings its own comma, unlike the field and key calls, which are made
    // without one.
    out << ",\"standard\":" << condition.standard();
}

void conditionJson(JsonText& out, const SummaryCondition& condition)
{
    const ConditionFigures figures = summary::conditionFigures(condition);
    conditionHead(out, condition);
    out.key("participants") << figures.participants;
    out.field("pse", figures.pse).field("sd", figures.sd).field("se", figures.se);
    out.field("magnitude", figures.magnitude).field("pseAscending", figures.pseAscending);
    out.field("pseDescending", figures.pseDescending) << '}';
}

// Packs three bytes into 24 bits and writes them as four digits of six bits each, with = in place
// of digits that have no byte behind them. The single byte 0x4D gives the group 0x4D0000, whose
// first two digits are 19 and 16, so the text is TQ==.
std::string base64(const std::vector<std::uint8_t>& bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Rounds up to whole groups of three: 4 bytes need (4 + 2) / 3 = 2 groups, so 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // At least 1 inside the loop. The tests on it keep the last group from reading past the
        // end of bytes; absent bytes count as zero bits.
        const std::size_t left = bytes.size() - i;
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16)
            | (left > 1 ? std::uint32_t{bytes[i + 1]} << 8 : 0)
            | (left > 2 ? std::uint32_t{bytes[i + 2]} : 0);
        text += kDigits[(group >> 18) & 63];
        text += kDigits[(group >> 12) & 63];
        text += left > 1 ? kDigits[(group >> 6) & 63] : '=';
        text += left > 2 ? kDigits[group & 63] : '=';
    }
    return text;
}

void fitJson(JsonText& out, const summary::PsychometricFit& fit, std::int32_t standard)
{
    const summary::ConstantFigures f = summary::constantFigures(fit, standard);
    out << '{';
    out.field("outcome", f.outcome).field("pse", f.pse).field("x25", f.x25).field("x75", f.x75);
    out.field("dl", f.dl).field("se", f.pseStandardError).field("constantError", f.constantError);
    out.field("magnitude", f.magnitude).field("interpolated", f.interpolated);
    // Read from the fit itself; the other members are the figures worked out from the fit and the
    // condition's standard.
    out.key("falling").literal(fit.falling) << '}';
}

// condition is an index into constant.grouping.conditions. Called once per model, so that the
// probit and logit objects have the same members.
void classJson(JsonText& out, const summary::ConstantSummary& constant, std::size_t condition,
               summary::PsychometricModel model)
{
    const summary::ConstantClassFigures f = summary::constantClassFigures(constant, condition, model);
    out << "{\"participants\":" << f.participants << ",\"estimable\":" << f.estimable;
    out.field("pse", f.pse).field("sd", f.sd).field("se", f.se).field("constantError", f.constantError);
    out.field("magnitude", f.magnitude) << '}';
}

/// A picture as SVG and, where it is not too large, as PNG in base64.
struct Pictures {
    std::string svg;
    // Empty when the picture has more than kMostPngPixels pixels, and when no picture was laid out
    // at all.
    std::string png;
};

Pictures picturesOf(const summary::SummaryPlot& plot)
{
    Pictures pictures{summary::summarySvg(plot), {}};
    // The width is widened before the multiplication, so that a large product does not overflow
    // int: 50000 × 50000 is 2500000000, beyond 32 signed bits. The limit itself is still allowed,
    // as with 8000 × 5000.
    if (static_cast<std::int64_t>(plot.width) * plot.height <= kMostPngPixels)
        pictures.png = base64(encodePng(summary::drawSummary(plot)));
    return pictures;
}

void picturesJson(JsonText& out, const Pictures& pictures)
{
    // Both members are written even when their texts are empty, so the page finds the same keys in
    // every case.
    out.field("picture", pictures.svg).field("png", pictures.png);
}

/// The judgments' summary: its tables' figures (the texts the command line
/// prints), what the page's notes tell (a p that falls, why a fit is not
/// given), the psychometric picture as SVG and PNG (the renderer's
/// bytes) and the levels table for R (--levels' bytes).
void constantJson(JsonText& out, const std::vector<RecordedTrial>& judgments)
{
    using summary::PsychometricModel;
    const summary::ConstantSummary constant = summary::summariseConstant(judgments);
    Pictures pictures;
    // Without judgments, or with more than kMostPlotted participants or conditions, nothing is
    // laid out and both picture texts stay empty; the tables below are still written.
    if (!judgments.empty() && constant.grouping.participants.size() <= summary::kMostPlotted
        && constant.grouping.conditions.size() <= summary::kMostPlotted)
        pictures = picturesOf(summary::layOutPsychometric(constant));
    out << "{\"judgments\":" << judgments.size() << ",\"participants\":";
    array(out, constant.grouping.participants, quotedEach);
    out << ",\"conditions\":[";
    // Goes by index rather than through array, because classJson needs the condition's position.
    for (std::size_t c = 0; c < constant.grouping.conditions.size(); ++c) {
        if (c > 0)
            out << ',';
        conditionHead(out, constant.grouping.conditions[c]);
        out << ",\"probit\":";
        classJson(out, constant, c, PsychometricModel::Probit);
        out << ",\"logit\":";
        classJson(out, constant, c, PsychometricModel::Logit);
        out << '}';
    }
    out << "],\"cells\":";
    // A cell holds only its condition's index, so the standard that fitJson needs is looked up in
    // constant.
    array(out, constant.cells, [&constant](JsonText& out, const summary::ConstantCell& cell) {
        const std::int32_t standard = constant.grouping.conditions[cell.condition].standard();
        out << "{\"participant\":" << cell.participant << ",\"condition\":" << cell.condition
            << ",\"levels\":";
        array(out, cell.levels, [](JsonText& out, const summary::PsychometricLevel& level) {
            out << "{\"x\":" << summary::decimalText(level.x, 0) << ",\"n\":" << level.n
                << ",\"k\":" << level.k << ",\"p\":";
            // The cast keeps the division from being one of integers: k = 3 of n = 4 gives 0.75,
            // not 0. p goes out as a quoted text, whereas x is a bare number.
            out.quoted(summary::decimalText(static_cast<double>(level.k) / level.n, 4)) << '}';
        });
        // fallsAt and why are taken from the probit fit alone; the logit fit adds only its
        // figures.
        out << ",\"fallsAt\":";
        array(out, cell.probit.fallsAt, [](JsonText& out, double x) { out << summary::decimalText(x, 0); });
        out << ",\"why\":";
        out.quoted(cell.probit.message) << ",\"probit\":";
        fitJson(out, cell.probit, standard);
        out << ",\"logit\":";
        fitJson(out, cell.logit, standard);
        out << '}';
    });
    picturesJson(out, pictures);
    out << ",\"levels\":";
    out.quoted(summary::constantLevelsCsv(constant)) << '}';
}

void rowsJson(JsonText& out, const summary::TableRows& rows)
{
    array(out, rows, [](JsonText& out, const std::vector<std::string>& row) { array(out, row, quotedEach); });
}

/// An adaptive method's summary: its three tables as the command line
/// prints them (each a header row, then the rows), its notes, and for the
/// staircase the picture as SVG and PNG (--staircase's bytes); csv is
/// --series' rows of this method (without the header).
void adaptiveJson(JsonText& out, const std::vector<RecordedTrial>& presentations, TrialMethod method)
{
    const summary::AdaptiveSummary adaptive = summary::summariseAdaptive(presentations, method);
    Pictures pictures;
    // Both adaptive methods share this writer, so the method is tested here: for the method of
    // limits the picture texts stay empty.
    if (method == TrialMethod::Staircase && !presentations.empty()
        && adaptive.grouping.participants.size() <= summary::kMostPlotted
        && adaptive.grouping.conditions.size() <= summary::kMostPlotted)
        pictures = picturesOf(summary::layOutStaircase(adaptive));
    // participants is a count here, not the list of names that constantJson writes under the same
    // key.
    out << "{\"presentations\":" << presentations.size()
        << ",\"participants\":" << adaptive.grouping.participants.size() << ",\"series\":";
    rowsJson(out, summary::adaptiveSeriesRows(adaptive));
    out << ",\"byParticipant\":";
    rowsJson(out, summary::adaptiveParticipantRows(adaptive));
    out << ",\"classes\":";
    rowsJson(out, summary::adaptiveClassRows(adaptive));
    out << ",\"notes\":";
    array(out, adaptive.notes, quotedEach);
    picturesJson(out, pictures);
    out << ",\"csv\":";
    out.quoted(summary::adaptiveSeriesCsvRows(adaptive)) << '}';
}

} // namespace

std::string summaryJson(const std::vector<std::string>& paths)
{
    std::vector<std::string> notes;
    std::vector<RecordedTrial> trials;
    for (std::size_t file = 0; file < paths.size(); ++file) {
        // A file's trials count only once the whole file has been read.
        std::vector<std::string> fileNotes;
        // A RecordFault, from the reader or from the limit below, costs only this file: the
        // handler notes it as left out and the loop goes on to the next one.
        try {
            std::vector<RecordedTrial> own = summary::readRecordFiles(
                {paths[file]},
                [&](const std::string& where, const std::string& note) {
                    fileNotes.push_back(noteJson(file, where, note, false));
                },
                false);
            // Tested before anything is added, so trials never grows past the limit. With room for
            // 10 more, a file of 11 is left out whole, and a later file of 10 still counts.
            if (trials.size() + own.size() > summary::kMaxSummaryTrials)
                throw RecordFault{paths[file],
                                  "more than " + std::to_string(summary::kMaxSummaryTrials) + " trials"};
            trials.insert(trials.end(), own.begin(), own.end());
            // Reached only if nothing was thrown. The row notes of a file left out are dropped
            // with fileNotes, so from this loop it gets just the handler's note.
            notes.insert(notes.end(), fileNotes.begin(), fileNotes.end());
        } catch (const RecordFault& fault) {
            notes.push_back(noteJson(file, fault.where, fault.message, true));
        }
    }

    // Runs over the trials of all files together, after the loop, since a repeat may lie in
    // another file than the first copy.
    summary::countEachRunAndTrialOnce(trials, [&](const std::string& where, const std::string& note) {
        std::size_t file = 0;
        // Finds the file by the path that where begins with. The colon keeps a path from matching
        // a longer one: "a.csv:" is no start of "a.csv2:7". If no path matches, the search ends on
        // the last index.
        while (file + 1 < paths.size() && !where.starts_with(paths[file] + ':'))
            ++file;
        notes.push_back(noteJson(file, where, note, false));
    });
    // The other methods' trials are taken out before summarise, whose figures count the adjustment
    // trials alone.
    const std::vector<RecordedTrial> limits = summary::takeMethod(trials, TrialMethod::Limits);
    const std::vector<RecordedTrial> staircase = summary::takeMethod(trials, TrialMethod::Staircase);
    const std::vector<RecordedTrial> judgments = summary::takeJudgments(trials);
    // The variable has the namespace's name, yet summary:: below still means the namespace,
    // because lookup before :: passes over variables.
    const Summary summary = summary::summarise(trials);
    std::string picture;
    // 20000 trials still get a picture, 20001 do not; picture then stays empty, and mostPictured
    // in the output tells the page the limit.
    if (!trials.empty() && trials.size() <= kMostPicturedTrials
        && summary.participants.size() <= summary::kMostPlotted
        && summary.conditions.size() <= summary::kMostPlotted)
        picture = summary::summarySvg(summary::layOutSummary(summary));
    std::vector<std::string> settingNames;
    for (std::size_t i = 0; i < kStimulusSettingCount; ++i)
        settingNames.emplace_back(stimulusSettingName(i));

    JsonText out;
    out << "{\"notes\":";
    // Each note is already a JSON object from noteJson, so it is appended as it stands; quoting it
    // would turn it into a string.
    array(out, notes, [](JsonText& out, const std::string& note) { out << note; });
    out << ",\"participants\":";
    array(out, summary.participants, quotedEach);
    out << ",\"settings\":";
    array(out, settingNames, quotedEach);
    out << ",\"conditions\":";
    array(out, summary.conditions, conditionJson);
    out << ",\"byParticipant\":";
    // participant and condition are indices into the two arrays written above, so those must keep
    // the summary's order.
    array(out, summary::participantFigures(summary), [](JsonText& out, const ParticipantFigures& row) {
        out << "{\"participant\":" << row.participant << ",\"condition\":" << row.condition
            << ",\"trials\":" << row.trials;
        out.field("pse", row.pse).field("magnitude", row.magnitude) << '}';
    });
    out << ",\"trials\":" << trials.size() << ",\"mostPictured\":" << kMostPicturedTrials << ",\"picture\":";
    out.quoted(picture) << ",\"constant\":";
    constantJson(out, judgments);
    out << ",\"limits\":";
    adaptiveJson(out, limits, TrialMethod::Limits);
    out << ",\"staircase\":";
    adaptiveJson(out, staircase, TrialMethod::Staircase);
    out << ",\"seriesHeader\":";
    out.quoted(summary::adaptiveSeriesCsvHeader()) << '}';
    return out.take();
}

} // namespace ml::web

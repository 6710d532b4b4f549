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

std::string noteJson(std::size_t file, const std::string& where, const std::string& text, bool leftOut)
{
    return "{\"file\":" + std::to_string(file) + ",\"where\":" + jsonString(where)
        + ",\"text\":" + jsonString(text) + ",\"leftOut\":" + (leftOut ? "true" : "false") + '}';
}

template <typename Items, typename Each> std::string jsonArray(const Items& items, Each each)
{
    std::string json = "[";
    for (const auto& item : items) {
        if (json.size() > 1)
            json += ',';
        json += each(item);
    }
    return json + ']';
}

std::string conditionJson(const SummaryCondition& condition)
{
    const ConditionFigures figures = summary::conditionFigures(condition);
    return "{\"name\":" + jsonString(summary::conditionName(condition))
        + ",\"figureType\":" + jsonString(condition.figureType) + ",\"values\":"
        + jsonArray(condition.settings, [](std::int32_t value) { return std::to_string(value); })
        + ",\"standard\":" + std::to_string(condition.standard())
        + ",\"participants\":" + std::to_string(figures.participants) + ",\"pse\":" + jsonString(figures.pse)
        + ",\"sd\":" + jsonString(figures.sd) + ",\"se\":" + jsonString(figures.se) + ",\"magnitude\":"
        + jsonString(figures.magnitude) + ",\"pseAscending\":" + jsonString(figures.pseAscending)
        + ",\"pseDescending\":" + jsonString(figures.pseDescending) + '}';
}

std::string base64(const std::vector<std::uint8_t>& bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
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

std::string fitJson(const summary::PsychometricFit& fit, std::int32_t standard)
{
    const summary::ConstantFigures f = summary::constantFigures(fit, standard);
    return "{\"outcome\":" + jsonString(f.outcome) + ",\"pse\":" + jsonString(f.pse)
        + ",\"x25\":" + jsonString(f.x25) + ",\"x75\":" + jsonString(f.x75) + ",\"dl\":" + jsonString(f.dl)
        + ",\"se\":" + jsonString(f.pseStandardError) + ",\"constantError\":" + jsonString(f.constantError)
        + ",\"magnitude\":" + jsonString(f.magnitude) + ",\"interpolated\":" + jsonString(f.interpolated)
        + ",\"falling\":" + (fit.falling ? "true" : "false") + '}';
}

std::string classJson(const summary::ConstantSummary& constant, std::size_t condition,
                      summary::PsychometricModel model)
{
    const summary::ConstantClassFigures f = summary::constantClassFigures(constant, condition, model);
    return "{\"participants\":" + std::to_string(f.participants) + ",\"estimable\":"
        + std::to_string(f.estimable) + ",\"pse\":" + jsonString(f.pse) + ",\"sd\":" + jsonString(f.sd)
        + ",\"se\":" + jsonString(f.se) + ",\"constantError\":" + jsonString(f.constantError)
        + ",\"magnitude\":" + jsonString(f.magnitude) + '}';
}

/// The judgments' summary: its tables' figures (the texts the command line
/// prints), what the page's notes tell (a p that falls, why a fit is not
/// given), the psychometric picture as SVG and PNG (the renderer's
/// bytes) and the levels table for R (--levels' bytes).
std::string constantJson(const std::vector<RecordedTrial>& judgments)
{
    using summary::PsychometricModel;
    const summary::ConstantSummary constant = summary::summariseConstant(judgments);
    std::string picture;
    std::string png;
    if (!judgments.empty() && constant.grouping.participants.size() <= summary::kMostPlotted
        && constant.grouping.conditions.size() <= summary::kMostPlotted) {
        const summary::SummaryPlot plot = summary::layOutPsychometric(constant);
        picture = summary::summarySvg(plot);
        if (static_cast<std::int64_t>(plot.width) * plot.height <= kMostPngPixels)
            png = base64(encodePng(summary::drawSummary(plot)));
    }
    std::string conditions = "[";
    for (std::size_t c = 0; c < constant.grouping.conditions.size(); ++c) {
        const SummaryCondition& condition = constant.grouping.conditions[c];
        conditions += (c == 0 ? "" : ",") + std::string("{\"name\":")
            + jsonString(summary::conditionName(condition))
            + ",\"figureType\":" + jsonString(condition.figureType) + ",\"values\":"
            + jsonArray(condition.settings, [](std::int32_t value) { return std::to_string(value); })
            + ",\"standard\":" + std::to_string(condition.standard())
            + ",\"probit\":" + classJson(constant, c, PsychometricModel::Probit)
            + ",\"logit\":" + classJson(constant, c, PsychometricModel::Logit) + '}';
    }
    conditions += ']';
    const std::string cells = jsonArray(constant.cells, [&constant](const summary::ConstantCell& cell) {
        const std::int32_t standard = constant.grouping.conditions[cell.condition].standard();
        return "{\"participant\":" + std::to_string(cell.participant)
            + ",\"condition\":" + std::to_string(cell.condition) + ",\"levels\":"
            + jsonArray(cell.levels,
                        [](const summary::PsychometricLevel& level) {
                            return "{\"x\":" + summary::decimalText(level.x, 0) + ",\"n\":"
                                + std::to_string(level.n) + ",\"k\":" + std::to_string(level.k) + ",\"p\":"
                                + jsonString(summary::decimalText(static_cast<double>(level.k) / level.n, 4))
                                + '}';
                        })
            + ",\"fallsAt\":"
            + jsonArray(cell.probit.fallsAt, [](double x) { return summary::decimalText(x, 0); })
            + ",\"why\":" + jsonString(cell.probit.message) + ",\"probit\":" + fitJson(cell.probit, standard)
            + ",\"logit\":" + fitJson(cell.logit, standard) + '}';
    });
    return "{\"judgments\":" + std::to_string(judgments.size()) + ",\"participants\":"
        + jsonArray(constant.grouping.participants, [](const std::string& id) { return jsonString(id); })
        + ",\"conditions\":" + conditions + ",\"cells\":" + cells + ",\"picture\":" + jsonString(picture)
        + ",\"png\":" + jsonString(png) + ",\"levels\":" + jsonString(summary::constantLevelsCsv(constant))
        + '}';
}

std::string rowsJson(const summary::TableRows& rows)
{
    return jsonArray(rows, [](const std::vector<std::string>& row) {
        return jsonArray(row, [](const std::string& cell) { return jsonString(cell); });
    });
}

/// An adaptive method's summary: its three tables as the command line
/// prints them (each a header row, then the rows), its notes, and for the
/// staircase the picture as SVG and PNG (--staircase's bytes); csv is
/// --series' rows of this method (without the header).
std::string adaptiveJson(const std::vector<RecordedTrial>& presentations, TrialMethod method)
{
    const summary::AdaptiveSummary adaptive = summary::summariseAdaptive(presentations, method);
    std::string picture;
    std::string png;
    if (method == TrialMethod::Staircase && !presentations.empty()
        && adaptive.grouping.participants.size() <= summary::kMostPlotted
        && adaptive.grouping.conditions.size() <= summary::kMostPlotted) {
        const summary::SummaryPlot plot = summary::layOutStaircase(adaptive);
        picture = summary::summarySvg(plot);
        if (static_cast<std::int64_t>(plot.width) * plot.height <= kMostPngPixels)
            png = base64(encodePng(summary::drawSummary(plot)));
    }
    return "{\"presentations\":" + std::to_string(presentations.size())
        + ",\"participants\":" + std::to_string(adaptive.grouping.participants.size())
        + ",\"series\":" + rowsJson(summary::adaptiveSeriesRows(adaptive))
        + ",\"byParticipant\":" + rowsJson(summary::adaptiveParticipantRows(adaptive))
        + ",\"classes\":" + rowsJson(summary::adaptiveClassRows(adaptive))
        + ",\"notes\":" + jsonArray(adaptive.notes, [](const std::string& note) { return jsonString(note); })
        + ",\"picture\":" + jsonString(picture) + ",\"png\":" + jsonString(png)
        + ",\"csv\":" + jsonString(summary::adaptiveSeriesCsvRows(adaptive)) + '}';
}

} // namespace

std::string summaryJson(const std::vector<std::string>& paths)
{
    std::vector<std::string> notes;
    std::vector<RecordedTrial> trials;
    for (std::size_t file = 0; file < paths.size(); ++file) {
        // A file's trials count only once the whole file has been read.
        std::vector<std::string> fileNotes;
        try {
            std::vector<RecordedTrial> own = summary::readRecordFiles(
                {paths[file]},
                [&](const std::string& where, const std::string& note) {
                    fileNotes.push_back(noteJson(file, where, note, false));
                },
                false);
            if (trials.size() + own.size() > summary::kMaxSummaryTrials)
                throw RecordFault{paths[file],
                                  "more than " + std::to_string(summary::kMaxSummaryTrials) + " trials"};
            trials.insert(trials.end(), own.begin(), own.end());
            notes.insert(notes.end(), fileNotes.begin(), fileNotes.end());
        } catch (const RecordFault& fault) {
            notes.push_back(noteJson(file, fault.where, fault.message, true));
        }
    }

    summary::countEachRunAndTrialOnce(trials, [&](const std::string& where, const std::string& note) {
        std::size_t file = 0;
        while (file + 1 < paths.size() && !where.starts_with(paths[file] + ':'))
            ++file;
        notes.push_back(noteJson(file, where, note, false));
    });
    const std::vector<RecordedTrial> limits = summary::takeMethod(trials, TrialMethod::Limits);
    const std::vector<RecordedTrial> staircase = summary::takeMethod(trials, TrialMethod::Staircase);
    const std::vector<RecordedTrial> judgments = summary::takeJudgments(trials);
    const Summary summary = summary::summarise(trials);
    std::string picture;
    if (!trials.empty() && trials.size() <= kMostPicturedTrials
        && summary.participants.size() <= summary::kMostPlotted
        && summary.conditions.size() <= summary::kMostPlotted)
        picture = summary::summarySvg(summary::layOutSummary(summary));
    std::vector<std::string> settingNames;
    for (std::size_t i = 0; i < kStimulusSettingCount; ++i)
        settingNames.emplace_back(stimulusSettingName(i));

    return "{\"notes\":" + jsonArray(notes, [](const std::string& note) { return note; })
        + ",\"participants\":"
        + jsonArray(summary.participants, [](const std::string& id) { return jsonString(id); })
        + ",\"settings\":" + jsonArray(settingNames, [](const std::string& name) { return jsonString(name); })
        + ",\"conditions\":" + jsonArray(summary.conditions, conditionJson) + ",\"byParticipant\":"
        + jsonArray(summary::participantFigures(summary),
                    [](const ParticipantFigures& row) {
                        return "{\"participant\":" + std::to_string(row.participant)
                            + ",\"condition\":" + std::to_string(row.condition)
                            + ",\"trials\":" + std::to_string(row.trials) + ",\"pse\":" + jsonString(row.pse)
                            + ",\"magnitude\":" + jsonString(row.magnitude) + '}';
                    })
        + ",\"trials\":" + std::to_string(trials.size()) + ",\"mostPictured\":"
        + std::to_string(kMostPicturedTrials) + ",\"picture\":" + jsonString(picture) + ",\"constant\":"
        + constantJson(judgments) + ",\"limits\":" + adaptiveJson(limits, TrialMethod::Limits)
        + ",\"staircase\":" + adaptiveJson(staircase, TrialMethod::Staircase)
        + ",\"seriesHeader\":" + jsonString(summary::adaptiveSeriesCsvHeader()) + '}';
}

} // namespace ml::web

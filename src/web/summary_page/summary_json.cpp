#include "web/summary_page/summary_json.h"

#include "record/record_reader.h"
#include "summary/summary_conditions.h"
#include "summary/summary_figures.h"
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

using summary::ConditionFigures;
using summary::ParticipantFigures;
using summary::Summary;
using summary::SummaryCondition;

std::string noteJson(std::size_t file, const std::string& where, const std::string& text, bool leftOut)
{
    return "{\"file\":" + std::to_string(file) + ",\"where\":" + jsonString(where) + ",\"text\":"
           + jsonString(text) + ",\"leftOut\":" + (leftOut ? "true" : "false") + '}';
}

template <typename Items, typename Each>
std::string jsonArray(const Items& items, Each each)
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
           + ",\"sd\":" + jsonString(figures.sd) + ",\"se\":" + jsonString(figures.se)
           + ",\"magnitude\":" + jsonString(figures.magnitude) + ",\"pseAscending\":"
           + jsonString(figures.pseAscending) + ",\"pseDescending\":" + jsonString(figures.pseDescending) + '}';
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
    const Summary summary = summary::summarise(trials);
    std::string picture;
    if (!trials.empty() && trials.size() <= kMostPicturedTrials && summary.participants.size() <= summary::kMostPlotted
        && summary.conditions.size() <= summary::kMostPlotted)
        picture = summary::summarySvg(summary::layOutSummary(summary));
    std::vector<std::string> settingNames;
    for (std::size_t i = 0; i < kStimulusSettingCount; ++i)
        settingNames.emplace_back(stimulusSettingName(i));

    return "{\"notes\":" + jsonArray(notes, [](const std::string& note) { return note; })
           + ",\"participants\":" + jsonArray(summary.participants, [](const std::string& id) { return jsonString(id); })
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
           + std::to_string(kMostPicturedTrials) + ",\"picture\":" + jsonString(picture) + '}';
}

} // namespace ml::web

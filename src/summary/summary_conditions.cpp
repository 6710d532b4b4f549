/*
 * Groups recorded trials by condition and by participant and adds up their final lengths, with
 * ascending and descending trials kept apart. A first pass over the trials collects the distinct
 * conditions and participants and gives them indices; a second adds each trial to its totals and
 * records it as a point. Labels are made last, as they depend on how the conditions differ from
 * each other.
 */
#include "summary/summary_conditions.h"
#include "settings/setting_words.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace ml::summary {

namespace {

/// A condition's identity, ordered as the picture lists the conditions.
using ConditionKey = std::tuple<int, std::array<std::int32_t, kStimulusSettingCount>>;

// Trials with the same figure type and the same settings get equal keys and so share a condition;
// the type is compared first, then the settings in order.
ConditionKey keyOf(const RecordedTrial& trial)
{
    return {figureTypeNamed(trial.figureType), trial.settings};
}

// Names only what tells the conditions apart. If two share a figure type and differ in one
// setting, 40 against 60, each label holds just that setting with its value. A single condition
// has nothing to differ from and is given its figure type.
void label(std::vector<SummaryCondition>& conditions)
{
    const auto varies = [&conditions](auto value) {
        return std::any_of(conditions.begin(), conditions.end(),
                           [&](const SummaryCondition& c) { return value(c) != value(conditions.front()); });
    };
    const bool typeVaries = varies([](const SummaryCondition& c) { return c.figureType; });
    for (SummaryCondition& condition : conditions)
        if (typeVaries || conditions.size() == 1)
            condition.label.push_back("figure_type=" + condition.figureType);
    for (std::size_t i = 0; i < kStimulusSettingCount; ++i) {
        if (!varies([i](const SummaryCondition& c) { return c.settings[i]; }))
            continue;
        for (SummaryCondition& condition : conditions)
            condition.label.push_back(std::string(stimulusSettingName(i)) + '='
                                      + std::to_string(condition.settings[i]));
    }
}

} // namespace

Summary summarise(const std::vector<RecordedTrial>& trials)
{
    Summary summary;
    std::map<ConditionKey, std::size_t> conditionIndex;
    std::map<std::string, std::size_t> participantIndex;
    for (const RecordedTrial& trial : trials) {
        conditionIndex.emplace(keyOf(trial), 0);
        // The index offered is the list's size before the push, so it matches the position the
        // name then takes. A repeated name is not inserted and keeps its first index.
        if (participantIndex.emplace(trial.participant, summary.participants.size()).second)
            summary.participants.push_back(trial.participant);
    }
    // The map's order is the conditions' order.
    for (auto& [key, index] : conditionIndex) {
        // Indices can be given only now, when all keys are known, because a later trial may sort
        // before an earlier one.
        index = summary.conditions.size();
        SummaryCondition condition;
        condition.figureType = figureTypeWord(std::get<0>(key));
        condition.settings = std::get<1>(key);
        summary.conditions.push_back(std::move(condition));
    }
    for (const RecordedTrial& trial : trials) {
        const std::size_t index = conditionIndex.at(keyOf(trial));
        SeriesTotal& series
            = trial.ascending ? summary.conditions[index].ascending : summary.conditions[index].descending;
        series.sum += trial.finalLength;
        ++series.count;
        const std::size_t participant = participantIndex.at(trial.participant);
        std::vector<ParticipantTotal>& people = summary.conditions[index].byParticipant;
        // byParticipant is kept sorted by participant index, which this binary search needs; a new
        // entry goes in at the place found.
        auto person
            = std::lower_bound(people.begin(), people.end(), participant,
                               [](const ParticipantTotal& p, std::size_t i) { return p.participant < i; });
        if (person == people.end() || person->participant != participant)
            person = people.insert(person, ParticipantTotal{participant, {}, {}});
        SeriesTotal& own = trial.ascending ? person->ascending : person->descending;
        own.sum += trial.finalLength;
        ++own.count;
        summary.points.push_back({index, participant, trial.finalLength, trial.ascending});
    }
    if (!summary.conditions.empty())
        label(summary.conditions);
    return summary;
}

std::string conditionName(const SummaryCondition& condition)
{
    std::string name;
    for (const std::string& part : condition.label) {
        if (!name.empty())
            name += ',';
        name += part;
    }
    return name;
}

} // namespace ml::summary

/*
 * Works out from recorded rows how far an earlier run of the same plan got. The entry points take
 * a path or a whole text, wrap it in a CsvReader and pass it to one of two scans: one finds the
 * highest finished trial number, the other collects an adaptive run's answers in order. Both scans
 * find their columns by header name and keep rows that match the participant, plan name and seed.
 * A file that cannot be opened or parsed gives zero or an empty list, so the caller starts from
 * the first trial.
 */
#include "run/experiment_resume.h"

#include "experiment/experiment_plan.h"
#include "record/csv_file.h"
#include "record/csv_reader.h"
#include "record/record_row.h"

#include <array>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>

namespace ml {

namespace {

// The columns that tell a row's run and trial, in this order.
constexpr std::array kColumns = {RecordColumn::Participant, RecordColumn::Experiment, RecordColumn::Seed,
                                 RecordColumn::Scheduled,   RecordColumn::EndedBy,    RecordColumn::Planned};

// The whole cell must be an unsigned number: "12" gives 12, while "-1", "12x" and an empty cell
// give none.
std::optional<std::size_t> countOf(const std::string& cell)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size() || cell.empty())
        return std::nullopt;
    return value;
}

std::size_t finishedIn(CsvReader& reader, const std::string& participant, const ExperimentPlan& plan)
{
    // This is the highest trial number seen, not a count of rows, so repeated rows do not raise it
    // and gaps do not lower it.
    std::size_t finished = 0;
    try {
        const std::optional<CsvRecord> header = reader.next();
        if (!header)
            return 0;
        // The largest size_t cannot be a cell's position, so it can mark a column the header does
        // not have.
        constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
        std::array<std::size_t, kColumns.size()> at{};
        at.fill(kAbsent);
        for (std::size_t c = 0; c < kColumns.size(); ++c)
            for (std::size_t place = 0; place < header->cells.size(); ++place)
                if (header->cells[place] == columnName(kColumns[c]))
                    at[c] = place;
        // Every column but planned (a later generation's) must be there.
        for (std::size_t c = 0; c + 1 < kColumns.size(); ++c)
            if (at[c] == kAbsent)
                return 0;
        // Seed and trial count are compared as text, so a seed cell "007" does not match seed 7.
        const std::string seed = std::to_string(plan.seed);
        const std::string planned = std::to_string(plan.schedule.size());
        while (const std::optional<CsvRecord> row = reader.next()) {
            // The positions in at come from the header; a row of equal length is what keeps them
            // in range below.
            if (row->cells.size() != header->cells.size())
                continue;
            const auto cell = [&](std::size_t c) -> const std::string& { return row->cells[at[c]]; };
            // The numbers follow the order of kColumns. A trial ended by closing the window is not
            // finished, so its row must not move the resume point.
            if (cell(0) != participant || cell(1) != plan.name || cell(2) != seed || cell(4) == "closed")
                continue;
            // A missing column or an empty cell is let through. With 40 trials in the plan, a row
            // that says 60 belongs to a different schedule and is skipped.
            if (at[5] != kAbsent && !cell(5).empty() && cell(5) != planned)
                continue;
            // Numbers beyond the schedule are ignored, which keeps the result within it: with 10
            // trials, rows 3, 7, 12 and 5 give 7.
            if (const std::optional<std::size_t> scheduled = countOf(cell(3));
                scheduled && *scheduled <= plan.schedule.size() && *scheduled > finished)
                finished = *scheduled;
        }
    } catch (const CsvSyntaxError&) {
        // A damaged file resumes nothing; the record file itself says why it
        // cannot be appended to.
        return 0;
    }
    return finished;
}

// The columns that tell an adaptive row's run, trial and answer, in this order.
constexpr std::array kAdaptiveColumns
    = {RecordColumn::Participant, RecordColumn::Experiment, RecordColumn::Seed,    RecordColumn::Scheduled,
       RecordColumn::EndedBy,     RecordColumn::Method,     RecordColumn::Response};

std::vector<Judgment> answersIn(CsvReader& reader, const std::string& participant, const ExperimentPlan& plan)
{
    if (!plan.adaptive())
        return {};
    // Keyed by scheduled number, so the answers come out in presentation order whatever the order
    // of the rows.
    std::map<std::size_t, Judgment> answered;
    try {
        const std::optional<CsvRecord> header = reader.next();
        if (!header)
            return {};
        std::array<std::size_t, kAdaptiveColumns.size()> at{};
        for (std::size_t c = 0; c < kAdaptiveColumns.size(); ++c) {
            // The header's length serves as the mark for not found. Unlike in finishedIn, no
            // column is optional here.
            at[c] = header->cells.size();
            for (std::size_t place = 0; place < header->cells.size(); ++place)
                if (header->cells[place] == columnName(kAdaptiveColumns[c]))
                    at[c] = place;
            if (at[c] == header->cells.size())
                return {}; // a generation before the adaptive methods
        }
        const std::string seed = std::to_string(plan.seed);
        // The first condition's method stands for the whole plan; front() needs at least one
        // condition.
        const std::string_view method = methodWord(plan.conditions.front().method);
        while (const std::optional<CsvRecord> row = reader.next()) {
            if (row->cells.size() != header->cells.size())
                continue;
            const auto cell = [&](std::size_t c) -> const std::string& { return row->cells[at[c]]; };
            if (cell(0) != participant || cell(1) != plan.name || cell(2) != seed || cell(4) != "answered"
                || cell(5) != method)
                continue;
            const std::optional<std::size_t> scheduled = countOf(cell(3));
            const std::optional<Judgment> answer = judgmentNamed(cell(6));
            // Assignment lets a later row with the same number replace the earlier answer.
            if (scheduled && answer)
                answered[*scheduled] = *answer;
        }
    } catch (const CsvSyntaxError&) {
        // Answers gathered before the damaged place are dropped as well.
        return {};
    }
    std::vector<Judgment> answers;
    // The next key must be one more than the answers taken so far, since a replay cannot skip a
    // presentation. Keys 1, 2, 3 and 5 give three answers; without key 1 there are none, and a key
    // 0 is passed over.
    for (auto it = answered.find(1); it != answered.end() && it->first == answers.size() + 1; ++it)
        answers.push_back(it->second);
    return answers;
}

} // namespace

std::size_t finishedExperimentTrials(const std::string& path, const std::string& participant,
                                     const ExperimentPlan& plan)
{
    std::ifstream in;
    // openCsvFile returns an empty text on success. Its message is dropped here, because a file
    // that does not open simply has nothing to resume.
    if (!openCsvFile(path, in).empty())
        return 0;
    CsvReader reader(in);
    return finishedIn(reader, participant, plan);
}

std::size_t finishedExperimentTrialsIn(std::string_view text, const std::string& participant,
                                       const ExperimentPlan& plan)
{
    CsvReader reader(text);
    return finishedIn(reader, participant, plan);
}

} // namespace ml

namespace ml {

std::vector<Judgment> recordedAdaptiveAnswers(const std::string& path, const std::string& participant,
                                              const ExperimentPlan& plan)
{
    std::ifstream in;
    if (!openCsvFile(path, in).empty())
        return {};
    CsvReader reader(in);
    return answersIn(reader, participant, plan);
}

std::vector<Judgment> recordedAdaptiveAnswersIn(std::string_view text, const std::string& participant,
                                                const ExperimentPlan& plan)
{
    CsvReader reader(text);
    return answersIn(reader, participant, plan);
}

} // namespace ml

/*
 * Turns recorded CSV files into one flat list of trials for the summary. Each path is opened, its
 * header compared with the record columns, and its rows converted one by one into a vector that is
 * shared by all the paths. A fault in a file's structure throws RecordFault and ends the whole
 * call, while a well-formed row whose contents cannot be used is reported on the console and
 * skipped. One table of setting columns fixes the order of both the converted values and the names
 * given out for them.
 */
#include "render/summary_records.h"

#include "record/record_row.h"
#include "render/console.h"
#include "render/csv_file.h"
#include "render/csv_reader.h"
#include "stimulus/setting_words.h"

#include <charconv>
#include <fstream>
#include <optional>

namespace ml::render {

namespace {

// The settings a draw pass converts, in the record's column order.
constexpr std::array<Setting, kStimulusSettingCount> kSettingColumns = [] {
    // The table is filled during constant evaluation, so more drawn settings than the array holds
    // would stop the build instead of writing past its end.
    std::array<Setting, kStimulusSettingCount> drawn{};
    std::size_t n = 0;
    for (const SettingSpec& spec : settingSpecs())
        if (spec.drawn)
            drawn[n++] = spec.setting;
    return drawn;
}();

std::ifstream openRecords(const std::string& path)
{
    std::ifstream in;
    if (std::string failure = openCsvFile(path, in); !failure.empty())
        throw RecordFault{path, std::move(failure)};
    return in;
}

bool isRecordHeader(const CsvRecord& header)
{
    // The size test keeps the indexing below in range. Order matters as well as names, because
    // trialOf takes cells by fixed column position.
    if (header.cells.size() != kRecordColumnCount)
        return false;
    for (std::size_t i = 0; i < kRecordColumnCount; ++i)
        if (header.cells[i] != recordColumnName(i))
            return false;
    return true;
}

/// A number as the recorder writes one: decimal digits, perhaps after a
/// minus, within 32 bits. Anything else is a text as typed.
std::optional<std::int32_t> recordedNumber(const std::string& cell)
{
    std::int32_t value = 0;
    const char* end = cell.data() + cell.size();
    if (cell.empty() || cell.front() == '+')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(cell.data(), end, value);
    // Both tests are needed: "12px" yields 12 without an error but stops at the p, and
    // "2147483648" is read to its end but is out of range.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

/// The trial a row holds, or why it is left out.
std::optional<SummaryTrial> trialOf(const CsvRecord& row, std::string& why)
{
    // Accepts a RecordColumn or a Setting. The index is unchecked, so the caller must have
    // verified the row's cell count first.
    const auto cell = [&row](auto column) -> const std::string& { return row.cells[columnIndex(column)]; };
    SummaryTrial trial;
    trial.participant = cell(RecordColumn::Participant);
    trial.figureType = cell(Setting::FigureType);
    if (figureTypeNamed(trial.figureType) < 0) {
        why = "figure_type '" + trial.figureType + "' draws no figure";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kStimulusSettingCount; ++i) {
        const std::optional<std::int32_t> value = recordedNumber(cell(kSettingColumns[i]));
        if (!value) {
            why = std::string(specOf(kSettingColumns[i]).column) + " '" + cell(kSettingColumns[i])
                + "' is not a number (the figure was not drawn)";
            return std::nullopt;
        }
        trial.settings[i] = *value;
    }
    const std::optional<std::int32_t> finalLength = recordedNumber(cell(RecordColumn::FinalLength));
    if (!finalLength) {
        why = "final_length '" + cell(RecordColumn::FinalLength) + "' is not a number";
        return std::nullopt;
    }
    trial.finalLength = *finalLength;
    const std::string& series = cell(RecordColumn::Series);
    // Once other words are rejected, a false ascending can only mean a descending series.
    if (series != kAscendingWord && series != kDescendingWord) {
        why = "series '" + series + "' is neither " + std::string(kAscendingWord) + " nor "
            + std::string(kDescendingWord);
        return std::nullopt;
    }
    trial.ascending = series == kAscendingWord;
    return trial;
}

void readFile(const std::string& path, std::vector<SummaryTrial>& trials, Console& console)
{
    std::ifstream in = openRecords(path);
    CsvReader reader(in);
    try {
        const std::optional<CsvRecord> header = reader.next();
        // No first record can mean a failed read or an empty file; the stream's bad bit tells them
        // apart.
        if (!header)
            throw RecordFault{path, in.bad() ? "cannot read" : "empty, not a trial record file"};
        if (!isRecordHeader(*header))
            throw RecordFault{path + ':' + std::to_string(header->line),
                              "not a trial record file (the header is not the one --record writes)"};
        while (const std::optional<CsvRecord> row = reader.next()) {
            const std::string where = path + ':' + std::to_string(row->line);
            if (row->cells.size() != kRecordColumnCount)
                throw RecordFault{where,
                                  "the header has " + std::to_string(kRecordColumnCount) + " cells, this row "
                                      + std::to_string(row->cells.size())};
            std::string why;
            if (std::optional<SummaryTrial> trial = trialOf(*row, why)) {
                // The vector carries over from earlier files, so the limit covers them together.
                // Trial 1000000 is accepted and the next usable one throws; rows left out do not
                // count.
                if (trials.size() == kMaxSummaryTrials)
                    throw RecordFault{where, "more than " + std::to_string(kMaxSummaryTrials) + " trials"};
                trials.push_back(std::move(*trial));
            } else {
                console.error(where, "trial left out: " + why);
            }
        }
    } catch (const CsvSyntaxError& e) {
        throw RecordFault{path + ':' + std::to_string(e.line), e.what()};
    }
    // A read error can end the loop just as the end of the file does. Without this test the rows
    // read so far would pass for the whole file.
    if (in.bad())
        throw RecordFault{path, "cannot read"};
}

} // namespace

std::string_view stimulusSettingName(std::size_t index) noexcept
{
    // The index is not checked and must be below kStimulusSettingCount.
    return specOf(kSettingColumns[index]).column;
}

std::vector<SummaryTrial> readRecordFiles(const std::vector<std::string>& paths, Console& console)
{
    // A fault in a later file leaves by exception, so trials already read from earlier files are
    // dropped too.
    std::vector<SummaryTrial> trials;
    for (const std::string& path : paths)
        readFile(path, trials, console);
    return trials;
}

} // namespace ml::render

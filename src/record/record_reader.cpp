#include "record/record_reader.h"

#include "record/csv_file.h"
#include "settings/setting_words.h"

#include <charconv>
#include <utility>

namespace ml {

namespace {

// The settings a draw pass converts, in the settings table's order.
constexpr std::array<Setting, kStimulusSettingCount> kSettingColumns = [] {
    std::array<Setting, kStimulusSettingCount> drawn{};
    std::size_t n = 0;
    for (const SettingRow& setting : settingRows())
        if (setting.drawOrder >= 0)
            drawn[n++] = setting.id;
    return drawn;
}();

constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

/// A number as the recorder writes one: decimal digits, perhaps after a
/// minus, within 32 bits. Anything else is a text as typed.
std::optional<std::int32_t> recordedNumber(const std::string& cell)
{
    std::int32_t value = 0;
    const char* end = cell.data() + cell.size();
    if (cell.empty() || cell.front() == '+')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(cell.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

/// Where each column the recorder writes stands in the header, once each in
/// any order, or nothing when one is named twice, or is missing and
/// mayLack(column) is false.
template <typename MayLack>
std::optional<std::array<std::size_t, kRecordColumnCount>> locateColumns(const CsvRecord& header, MayLack mayLack)
{
    std::array<std::size_t, kRecordColumnCount> at;
    at.fill(kAbsent);
    for (std::size_t i = 0; i < kRecordColumnCount; ++i) {
        const std::string_view name = recordColumnName(i);
        for (std::size_t place = 0; place < header.cells.size(); ++place) {
            if (header.cells[place] != name)
                continue;
            if (at[i] != kAbsent)
                return std::nullopt;
            at[i] = place;
        }
        if (at[i] == kAbsent && !mayLack(i))
            return std::nullopt;
    }
    return at;
}

/// Where each column the recorder writes stands in a record file's header,
/// or nothing when it is not one. Files of an earlier generation lack the
/// columns added since.
std::optional<std::array<std::size_t, kRecordColumnCount>> columnsOf(const CsvRecord& header)
{
    return locateColumns(header, [](std::size_t column) { return generationOf(column) > kFirstGeneration; });
}

/// jsPsych's column that names each row's trial type, and the name the
/// jsPsych trial type gives its trials.
constexpr std::string_view kTrialTypeColumn = "trial_type";
constexpr std::string_view kJsPsychTrialType = "muller-lyer";

/// Whether a jsPsych CSV may lack the column: the trial type's data hold no
/// participant (a study adds one, or its platform keeps it apart), no typed
/// (it has no field to type into) and none of the run's bookkeeping; the
/// summary reads none of the others it leaves out.
bool optionalInJsPsych(std::size_t column)
{
    using C = RecordColumn;
    if (column == columnIndex(Setting::FigureType))
        return false;
    for (const Setting setting : kSettingColumns)
        if (column == columnIndex(setting))
            return false;
    for (const C read : {C::InitialLength, C::Series, C::FinalLength, C::StepsUp, C::StepsDown})
        if (column == columnIndex(read))
            return false;
    return true;
}

/// Where each column stands in a header of jsPsych's CSV (jsPsych.data's
/// csv()): trial_type and the columns the summary reads, once each, in any
/// order among jsPsych's own; a column it may lack is kAbsent.
std::optional<std::array<std::size_t, kRecordColumnCount>> jsPsychColumnsOf(const CsvRecord& header,
                                                                          std::size_t& trialTypeAt)
{
    trialTypeAt = kAbsent;
    for (std::size_t place = 0; place < header.cells.size(); ++place)
        if (header.cells[place] == kTrialTypeColumn)
            trialTypeAt = place;
    if (trialTypeAt == kAbsent)
        return std::nullopt;
    return locateColumns(header, optionalInJsPsych);
}

} // namespace

std::string_view stimulusSettingName(std::size_t index) noexcept
{
    return settingRow(kSettingColumns[index]).column;
}

RecordReader::RecordReader(std::string path)
    : path_(std::move(path))
{
    if (std::string failure = openCsvFile(path_, in_); !failure.empty())
        throw RecordFault{path_, std::move(failure)};
    reader_.emplace(in_);
    std::optional<CsvRecord> header;
    try {
        header = reader_->next();
    } catch (const CsvSyntaxError& e) {
        throw RecordFault{path_ + ':' + std::to_string(e.line), e.what()};
    }
    if (!header)
        throw RecordFault{path_, in_.bad() ? "cannot read" : "empty, not a trial record file"};
    std::optional<std::array<std::size_t, kRecordColumnCount>> columns = columnsOf(*header);
    if (!columns)
        columns = jsPsychColumnsOf(*header, trialTypeAt_);
    if (!columns)
        throw RecordFault{path_ + ':' + std::to_string(header->line),
                          "not a trial record file (the header is not the one --record writes)"};
    columnAt_ = *columns;
    headerCells_ = header->cells.size();
}

std::optional<RecordedRow> RecordReader::next()
{
    for (;;) {
        std::optional<CsvRecord> row;
        try {
            row = reader_->next();
        } catch (const CsvSyntaxError& e) {
            throw RecordFault{path_ + ':' + std::to_string(e.line), e.what()};
        }
        if (!row) {
            if (in_.bad())
                throw RecordFault{path_, "cannot read"};
            return std::nullopt;
        }
        if (row->cells.size() != headerCells_)
            throw RecordFault{path_ + ':' + std::to_string(row->line),
                              "the header has " + std::to_string(headerCells_) + " cells, this row "
                                  + std::to_string(row->cells.size())};
        // A jsPsych timeline has trials of other types too (instructions,
        // a consent form): they are no trials of ours, and no fault.
        if (trialTypeAt_ != kAbsent && row->cells[trialTypeAt_] != kJsPsychTrialType)
            continue;
        return rowOf(*row);
    }
}

const std::string& RecordReader::cell(const CsvRecord& row, std::size_t column) const
{
    // A jsPsych CSV lacks columns (no participant, nothing typed), and a
    // file of an earlier generation those added since: a setting added
    // later was at its default then.
    static const std::string kNone;
    static const std::string kNotTyped = "no";
    static const std::array<std::string, kRecordColumnCount> kDefaults = [] {
        std::array<std::string, kRecordColumnCount> texts;
        for (std::size_t i = 0; i < kRecordColumnCount; ++i)
            if (const std::optional<Setting> setting = settingAt(i))
                texts[i] = settingRow(*setting).defaultText;
        return texts;
    }();
    if (columnAt_[column] == kAbsent) {
        if (settingAt(column))
            return kDefaults[column];
        return column == columnIndex(RecordColumn::Typed) ? kNotTyped : kNone;
    }
    return row.cells[columnAt_[column]];
}

RecordedRow RecordReader::rowOf(const CsvRecord& row) const
{
    RecordedRow read;
    read.where = path_ + ':' + std::to_string(row.line);
    RecordedTrial trial;
    trial.participant = cell(row, columnIndex(RecordColumn::Participant));
    trial.runStart = cell(row, columnIndex(RecordColumn::RunStart));
    trial.trial = cell(row, columnIndex(RecordColumn::Trial));
    trial.where = read.where;
    trial.figureType = cell(row, columnIndex(Setting::FigureType));
    if (figureTypeNamed(trial.figureType) < 0) {
        read.leftOut = "figure_type '" + trial.figureType + "' draws no figure";
        return read;
    }
    for (std::size_t i = 0; i < kStimulusSettingCount; ++i) {
        const std::string& text = cell(row, columnIndex(kSettingColumns[i]));
        const std::optional<std::int32_t> value = recordedNumber(text);
        if (!value) {
            read.leftOut = std::string(settingRow(kSettingColumns[i]).column) + " '" + text
                + "' is not a number (the figure was not drawn)";
            return read;
        }
        trial.settings[i] = *value;
    }
    const std::string& finalText = cell(row, columnIndex(RecordColumn::FinalLength));
    const std::optional<std::int32_t> finalLength = recordedNumber(finalText);
    if (!finalLength) {
        read.leftOut = "final_length '" + finalText + "' is not a number";
        return read;
    }
    trial.finalLength = *finalLength;
    trial.cutOff = !cell(row, columnIndex(RecordColumn::Experiment)).empty()
        && cell(row, columnIndex(RecordColumn::EndedBy)) == "closed";
    const std::string& method = cell(row, columnIndex(RecordColumn::Method));
    const std::optional<TrialMethod> known = method.empty() ? TrialMethod::Adjustment : methodNamed(method);
    if (!known) {
        read.leftOut = "method '" + method + "' is not one this version summarises";
        return read;
    }
    trial.method = *known;
    if (trial.method != TrialMethod::Adjustment)
        return judgmentOf(row, std::move(read), std::move(trial));
    const std::string& series = cell(row, columnIndex(RecordColumn::Series));
    if (series != kAscendingWord && series != kDescendingWord) {
        read.leftOut = "series '" + series + "' is neither " + std::string(kAscendingWord) + " nor "
            + std::string(kDescendingWord);
        return read;
    }
    trial.ascending = series == kAscendingWord;
    // The recorder counts every step and every edit of the length; a length
    // that moved without either (a front end that missed one) still counts
    // as adjusted.
    trial.adjusted = cell(row, columnIndex(RecordColumn::StepsUp)) != "0"
        || cell(row, columnIndex(RecordColumn::StepsDown)) != "0"
        || cell(row, columnIndex(RecordColumn::Typed)) != "no"
        || recordedNumber(cell(row, columnIndex(RecordColumn::InitialLength))) != trial.finalLength;
    read.trial = std::move(trial);
    return read;
}

RecordedRow RecordReader::judgmentOf(const CsvRecord& row, RecordedRow read, RecordedTrial trial) const
{
    const std::string& shown = cell(row, columnIndex(RecordColumn::ComparisonLength));
    const std::optional<std::int32_t> length = recordedNumber(shown);
    if (!length) {
        read.leftOut = "comparison_length '" + shown + "' is not a number";
        return read;
    }
    trial.comparisonLength = *length;
    const std::string& answer = cell(row, columnIndex(RecordColumn::Response));
    trial.response = judgmentNamed(answer);
    if (!trial.response && !trial.cutOff) {
        read.leftOut = "response '" + answer + "' is neither " + std::string(kLongerWord) + " nor "
            + std::string(kShorterWord);
        return read;
    }
    trial.adjusted = false;
    if (isAdaptive(trial.method))
        return adaptiveOf(row, std::move(read), std::move(trial));
    read.trial = std::move(trial);
    return read;
}

RecordedRow RecordReader::adaptiveOf(const CsvRecord& row, RecordedRow read, RecordedTrial trial) const
{
    const std::string& track = cell(row, columnIndex(RecordColumn::Track));
    const std::optional<std::int32_t> number = recordedNumber(track);
    if (!number || *number < 1) {
        read.leftOut = "track '" + track + "' is not a series or track number";
        return read;
    }
    trial.track = *number;
    const std::string& reversal = cell(row, columnIndex(RecordColumn::Reversal));
    if (reversal == "yes" || reversal == "no")
        trial.reversal = reversal == "yes";
    else if (trial.method == TrialMethod::Staircase && !trial.cutOff) {
        read.leftOut = "reversal '" + reversal + "' is neither yes nor no";
        return read;
    }
    const std::pair<RecordColumn, std::optional<std::int32_t>*> parameters[] = {
        {RecordColumn::Step, &trial.step},           {RecordColumn::Categories, &trial.categories},
        {RecordColumn::Reversals, &trial.reversals}, {RecordColumn::MaxTrials, &trial.maxTrials},
        {RecordColumn::Discard, &trial.discard},
    };
    for (const auto& [column, value] : parameters)
        *value = recordedNumber(cell(row, columnIndex(column)));
    read.trial = std::move(trial);
    return read;
}

} // namespace ml

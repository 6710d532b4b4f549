#include "experiment/conditions_file.h"

#include "experiment/adaptive_parameters.h"

#include "platform/rtl/text_to_int.h"
#include "platform/text/shown_text.h"
#include "record/csv_file.h"
#include "record/csv_reader.h"
#include "settings/setting_words.h"
#include "trial/trial_schedule.h"

#include <algorithm>
#include <fstream>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace ml {
namespace {

/// The columns that are no setting.
constexpr std::string_view kOtherColumns[]
    = {kRepetitionsColumn, kMethodColumn,    kComparisonLengthColumn, kStepColumn,
       kCategoriesColumn,  kReversalsColumn, kMaxTrialsColumn,        kDiscardColumn};

/// The method's name as the messages give it.
std::string methodTitle(TrialMethod method)
{
    switch (method) {
    case TrialMethod::Adjustment:
        return "調整法（" + std::string(kAdjustmentWord) + "）";
    case TrialMethod::Constant:
        return "恒常法（" + std::string(kConstantWord) + "）";
    case TrialMethod::Limits:
        return "極限法（" + std::string(kLimitsWord) + "）";
    case TrialMethod::Staircase:
        return "上下法（" + std::string(kStaircaseWord) + "）";
    }
    return {};
}

/// Whether a row of the method may write the column (not a setting's), and
/// if not, why in the window's words.
std::string foreignColumn(std::string_view column, TrialMethod method)
{
    const bool adaptive = isAdaptive(method);
    if (column == kComparisonLengthColumn && method != TrialMethod::Constant)
        return "比較刺激の長さは恒常法（" + std::string(kMethodColumn) + " が constant）の行にだけ書きます";
    if (column == kStepColumn && !adaptive)
        return "ステップ幅は極限法か上下法（" + std::string(kMethodColumn)
            + " が limits か staircase）の行にだけ書きます";
    const std::string limitsOnly
        = "は極限法（" + std::string(kMethodColumn) + " が limits）の行にだけ書きます";
    const std::string staircaseOnly
        = "は上下法（" + std::string(kMethodColumn) + " が staircase）の行にだけ書きます";
    if (column == kCategoriesColumn && method != TrialMethod::Limits)
        return "判断の種類の数" + limitsOnly;
    if (column == kReversalsColumn && method != TrialMethod::Staircase)
        return "反転の回数" + staircaseOnly;
    if (column == kMaxTrialsColumn && method != TrialMethod::Staircase)
        return "最大試行数" + staircaseOnly;
    if (column == kDiscardColumn && method != TrialMethod::Staircase)
        return "推定から除く反転の数" + staircaseOnly;
    return {};
}

/// The columns a conditions file may name, for the message about one it may not.
/// A cell's text in quotes, then what is wrong with it. Built by appending:
/// GCC 12 at -O3 takes "'" + text for an overlapping copy and stops the
/// release build.
std::string quotedCell(std::string_view cell, std::string_view fault)
{
    std::string text = "'";
    text += cell;
    text += "' ";
    text += fault;
    return text;
}

std::string columnList()
{
    std::string list;
    for (const SettingRow& setting : settingRows())
        if (setting.scheduled)
            list += std::string(setting.name) + ", ";
    list += std::string(kRepetitionsColumn);
    for (const std::string_view column : kOtherColumns)
        if (column != kRepetitionsColumn)
            list += ", " + std::string(column);
    return list;
}

/// What each cell of a row means: a setting, or one of kOtherColumns.
struct Column {
    const SettingRow* setting = nullptr; // null: one of kOtherColumns, by name
    std::string_view name;
};

/// Whether two conditions draw the same figure: the constant method's levels
/// of one condition differ in their comparison length alone.
bool sameFigure(const Condition& a, const Condition& b)
{
    for (const SettingRow& setting : settingRows())
        if (setting.scheduled && setting.id != Setting::InitialLength1
            && setting.id != Setting::InitialLength2
            && a.texts[static_cast<std::size_t>(setting.id)] != b.texts[static_cast<std::size_t>(setting.id)])
            return false;
    return true;
}

class Reader {
public:
    explicit Reader(const std::string& name)
        : name_(name)
    {
    }

    [[noreturn]] void fail(std::int64_t line, std::size_t cell, std::string_view column,
                           const std::string& message) const
    {
        std::string text = name_ + ':' + std::to_string(line);
        if (cell > 0)
            text += ':' + std::to_string(cell);
        text += ": ";
        if (!column.empty())
            text += std::string(column) + ": ";
        throw ConditionsFault(text + message);
    }

    /// The cell at index, checked to be text a field can hold.
    const std::string& plainCell(const CsvRecord& row, std::size_t index, std::string_view column) const
    {
        const std::string& cell = row.cells[index];
        if (hasControlCharacter(cell) || shownText(cell, cell.size()) != cell)
            fail(row.line, index + 1, column,
                 quotedCell(shownText(cell), "に UTF-8 でない文字か制御文字があります"));
        return cell;
    }

    std::vector<Column> header(const CsvRecord& row) const
    {
        std::vector<Column> columns;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            const std::string& name = plainCell(row, i, {});
            const SettingRow* setting = findSetting(name);
            std::string_view other;
            for (const std::string_view column : kOtherColumns)
                if (column == name)
                    other = column;
            if (other.empty() && (setting == nullptr || !setting->scheduled))
                fail(row.line, i + 1, {},
                     quotedCell(shownText(name), "は条件ファイルの列ではありません（" + columnList() + "）"));
            for (const Column& earlier : columns)
                if (earlier.name == name)
                    fail(row.line, i + 1, {}, "列 '" + name + "' が2つあります");
            if (other.empty())
                columns.push_back({setting, setting->name});
            else
                columns.push_back({nullptr, other});
        }
        return columns;
    }

    Condition condition(const CsvRecord& row, const std::vector<Column>& columns) const
    {
        if (row.cells.size() != columns.size())
            fail(row.line, 0, {},
                 "見出しは " + std::to_string(columns.size()) + " 列ですが、この行は "
                     + std::to_string(row.cells.size()) + " 列です");
        Condition condition;
        condition.line = row.line;
        for (const SettingRow& setting : settingRows())
            if (setting.scheduled)
                condition.texts[static_cast<std::size_t>(setting.id)] = std::string(setting.defaultText);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string& cell = plainCell(row, i, columns[i].name);
            if (cell.empty())
                continue; // the window's default stays
            if (columns[i].name == kRepetitionsColumn) {
                condition.repetitions = positive(row, i, cell);
                continue;
            }
            if (columns[i].name == kMethodColumn) {
                condition.method = method(row, i, cell);
                continue;
            }
            if (columns[i].name == kComparisonLengthColumn) {
                condition.comparisonLength = integer(row, i, columns[i].name, cell);
                continue;
            }
            if (std::int32_t* parameter = adaptiveField(condition, columns[i].name)) {
                *parameter = integer(row, i, columns[i].name, cell);
                continue;
            }
            const SettingRow& setting = *columns[i].setting;
            if (setting.id == Setting::FigureType) {
                if (figureTypeNamed(cell) < 0)
                    fail(row.line, i + 1, setting.name,
                         quotedCell(cell,
                                    "は図形の種類ではありません（" + std::string(kStackedPairWord) + " か "
                                        + std::string(kBrentanoFormWord) + "）"));
            } else {
                try {
                    StrToInt(cell);
                } catch (const std::exception& e) {
                    fail(row.line, i + 1, setting.name, e.what());
                }
            }
            condition.texts[static_cast<std::size_t>(setting.id)] = cell;
        }
        checkColumnsOfMethod(row, columns, condition);
        checkComparison(row, columns, condition);
        if (condition.method == TrialMethod::Adjustment)
            checkSeries(row, columns, condition);
        if (isAdaptive(condition.method))
            checkAdaptive(row, columns, condition);
        return condition;
    }

    /// An adaptive run is made of whole series or interleaved tracks, which
    /// leave no place for another method's fixed trials: a file with limits
    /// or staircase rows holds rows of that one method, and the first row of
    /// another is refused at its method cell.
    void checkOneAdaptiveMethod(const std::vector<Condition>& conditions,
                                const std::vector<Column>& columns) const
    {
        const auto adaptive = std::find_if(conditions.begin(), conditions.end(),
                                           [](const Condition& c) { return isAdaptive(c.method); });
        if (adaptive == conditions.end())
            return;
        std::size_t method = 0;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == kMethodColumn)
                method = i + 1;
        for (const Condition& condition : conditions)
            if (condition.method != adaptive->method)
                fail(condition.line, method, kMethodColumn,
                     methodTitle(adaptive->method) + "の条件ファイルに" + methodTitle(condition.method)
                         + "の行は書けません（1 つのファイルは 1 "
                           "つの測定法で、系列の順序に他の試行の入る所がないため）");
    }

    /// Each constant condition shows at least kMinConstantLevels lengths;
    /// named at the condition's first row.
    void checkLevels(const std::vector<Condition>& conditions) const
    {
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            if (conditions[i].method != TrialMethod::Constant)
                continue;
            bool first = true;
            std::vector<std::int32_t> levels;
            for (std::size_t j = 0; j < conditions.size(); ++j) {
                if (conditions[j].method != TrialMethod::Constant
                    || !sameFigure(conditions[i], conditions[j]))
                    continue;
                first = first && j >= i;
                if (std::find(levels.begin(), levels.end(), conditions[j].comparisonLength) == levels.end())
                    levels.push_back(conditions[j].comparisonLength);
            }
            if (first && levels.size() < kMinConstantLevels)
                fail(conditions[i].line, 0, {},
                     "恒常法（constant）の条件には比較刺激の長さ（comparison-length）が "
                         + std::to_string(kMinConstantLevels) + " 種類以上要ります（この図形の行は "
                         + std::to_string(levels.size()) + " 種類です）");
        }
    }

private:
    static std::int32_t* adaptiveField(Condition& condition, std::string_view column)
    {
        if (column == kStepColumn)
            return &condition.step;
        if (column == kCategoriesColumn)
            return &condition.categories;
        if (column == kReversalsColumn)
            return &condition.reversals;
        if (column == kMaxTrialsColumn)
            return &condition.maxTrials;
        if (column == kDiscardColumn)
            return &condition.discard;
        return nullptr;
    }

    /// A cell is refused in a column that belongs to other methods' rows, as
    /// a length to judge is on an adjustment row: the row would not run as
    /// written.
    void checkColumnsOfMethod(const CsvRecord& row, const std::vector<Column>& columns,
                              const Condition& condition) const
    {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].setting != nullptr || row.cells[i].empty())
                continue;
            if (const std::string why = foreignColumn(columns[i].name, condition.method); !why.empty())
                fail(row.line, i + 1, columns[i].name, why);
        }
    }

    /// A limits or staircase row names its step (no default suits every
    /// figure's scale), and its parameters can run; a fault is named at its
    /// parameter's column.
    void checkAdaptive(const CsvRecord& row, const std::vector<Column>& columns,
                       const Condition& condition) const
    {
        const auto at = [&](std::string_view name) {
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (columns[i].name == name)
                    return i + 1;
            return std::size_t{0};
        };
        const std::size_t step = at(kStepColumn);
        if (step == 0 || row.cells[step - 1].empty())
            fail(row.line, at(kMethodColumn), kMethodColumn,
                 methodTitle(condition.method) + "の行にはステップ幅（" + std::string(kStepColumn)
                     + "）が要ります");
        const auto value
            = [&](Setting setting) { return StrToInt(condition.texts[static_cast<std::size_t>(setting)]); };
        AdaptiveParameters parameters;
        parameters.standard = value(Setting::ShaftLength);
        parameters.initialLength1 = value(Setting::InitialLength1);
        parameters.initialLength2 = value(Setting::InitialLength2);
        parameters.step = condition.step;
        parameters.categories = condition.categories;
        parameters.reversals = condition.reversals;
        parameters.discard = condition.discard;
        parameters.maxTrials = condition.maxTrials;
        const AdaptiveMethod method
            = condition.method == TrialMethod::Limits ? AdaptiveMethod::Limits : AdaptiveMethod::Staircase;
        if (const std::optional<AdaptiveParameterFault> fault = checkAdaptiveParameters(method, parameters)) {
            const std::string_view column = adaptiveParameterColumn(fault->parameter);
            fail(row.line, at(column), column, fault->message);
        }
    }

    /// A constant row names the length it shows (checkColumnsOfMethod
    /// refuses one on any other row).
    void checkComparison(const CsvRecord& row, const std::vector<Column>& columns,
                         const Condition& condition) const
    {
        std::size_t method = 0;
        std::size_t comparison = 0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (columns[i].name == kMethodColumn)
                method = i + 1;
            if (columns[i].name == kComparisonLengthColumn && !row.cells[i].empty())
                comparison = i + 1;
        }
        if (condition.method == TrialMethod::Constant && comparison == 0)
            fail(row.line, method, kMethodColumn,
                 "恒常法（constant）の行には比較刺激の長さ（" + std::string(kComparisonLengthColumn)
                     + "）が要ります");
    }

    TrialMethod method(const CsvRecord& row, std::size_t index, const std::string& cell) const
    {
        const std::optional<TrialMethod> named = methodNamed(cell);
        if (!named)
            fail(row.line, index + 1, kMethodColumn,
                 quotedCell(cell,
                            "は測定法ではありません（" + std::string(kAdjustmentWord) + ", "
                                + std::string(kConstantWord) + ", " + std::string(kLimitsWord) + " か "
                                + std::string(kStaircaseWord) + "）"));
        return *named;
    }

    /// A number as the window's fields take it.
    std::int32_t integer(const CsvRecord& row, std::size_t index, std::string_view column,
                         const std::string& cell) const
    {
        try {
            return StrToInt(cell);
        } catch (const std::exception& e) {
            fail(row.line, index + 1, column, e.what());
        }
    }

    /// A condition runs as many trials ascending as descending only when one
    /// initial length is below its standard (the shaft's length) and the other
    /// above it; otherwise every trial would run the same way. Named at the
    /// last of the three cells the row writes, where the fault is whole.
    void checkSeries(const CsvRecord& row, const std::vector<Column>& columns,
                     const Condition& condition) const
    {
        const auto value
            = [&](Setting setting) { return StrToInt(condition.texts[static_cast<std::size_t>(setting)]); };
        const std::int32_t standard = value(Setting::ShaftLength);
        const std::int32_t first = value(Setting::InitialLength1);
        const std::int32_t second = value(Setting::InitialLength2);
        if ((first < standard && standard < second) || (second < standard && standard < first))
            return;
        std::size_t at = 0;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const SettingRow* setting = columns[i].setting;
            if (setting != nullptr && !row.cells[i].empty()
                && (setting->id == Setting::ShaftLength || setting->id == Setting::InitialLength1
                    || setting->id == Setting::InitialLength2))
                at = i + 1;
        }
        const auto shown
            = [&](Setting setting) { return "'" + condition.texts[static_cast<std::size_t>(setting)] + "'"; };
        fail(row.line, at, at > 0 ? columns[at - 1].name : std::string_view{},
             "初期値 " + shown(Setting::InitialLength1) + " と " + shown(Setting::InitialLength2)
                 + " の一方が標準の長さ " + shown(Setting::ShaftLength)
                 + " より短く、もう一方が長くなければなりません（上昇系列と下降系列を同じ数にするため）");
    }

    std::int32_t positive(const CsvRecord& row, std::size_t index, const std::string& cell) const
    {
        std::int32_t count = 0;
        try {
            count = StrToInt(cell);
        } catch (const std::exception& e) {
            fail(row.line, index + 1, kRepetitionsColumn, e.what());
        }
        if (count < 1)
            fail(row.line, index + 1, kRepetitionsColumn, quotedCell(cell, "は 1 以上の整数ではありません"));
        return count;
    }

    const std::string& name_;
};

} // namespace

std::vector<Condition> readConditions(std::string_view contents, const std::string& name)
{
    const Reader reader(name);
    CsvReader csv(contents);
    std::vector<Condition> conditions;
    std::int64_t trials = 0;
    std::vector<Column> columns;
    try {
        const std::optional<CsvRecord> header = csv.next();
        if (!header)
            throw ConditionsFault(name + ": 空のファイルです（見出しの行と条件の行が要ります）");
        columns = reader.header(*header);
        while (const std::optional<CsvRecord> row = csv.next()) {
            conditions.push_back(reader.condition(*row, columns));
            trials += conditions.back().trials();
            if (trials > kMaxScheduledTrials)
                reader.fail(row->line, 0, {},
                            "試行が " + std::to_string(kMaxScheduledTrials) + " を超えます（ここまでで "
                                + std::to_string(trials) + " 試行）");
        }
    } catch (const CsvSyntaxError& e) {
        reader.fail(e.line, 0, {}, e.what());
    }
    if (conditions.empty())
        throw ConditionsFault(name + ": 条件の行がありません");
    reader.checkOneAdaptiveMethod(conditions, columns);
    reader.checkLevels(conditions);
    return conditions;
}

std::vector<Condition> readConditionsFile(const std::string& path)
{
#ifndef _WIN32
    // A FIFO, a socket or a device would open and wait, or read without end:
    // only a file with contents is a conditions file (a folder's message is
    // the reader's own).
    struct stat entry { };
    if (::stat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode) && !S_ISDIR(entry.st_mode))
        throw ConditionsFault(path + ": 通常のファイルではありません");
#endif
    std::ifstream in;
    if (const std::string failure = openCsvFile(path, in); !failure.empty())
        throw ConditionsFault(path + ": " + failure);
    // Read once, whole: a file changed while the experiment runs changes
    // nothing, and a long one is refused before it is held.
    std::string contents(kMaxConditionsBytes + 1, '\0');
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (in.bad())
        throw ConditionsFault(path + ": cannot read");
    contents.resize(static_cast<std::size_t>(in.gcount()));
    if (contents.size() > kMaxConditionsBytes)
        throw ConditionsFault(path + ": 大きすぎます（条件ファイルは "
                              + std::to_string(kMaxConditionsBytes / 1024) + " KiB まで）");
    return readConditions(contents, path);
}

} // namespace ml

#pragma once

#include "settings/setting_table.h"
#include "trial/trial_method.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ml {

/// One row of a conditions file: the texts its condition puts into the
/// window, and how often it runs from each initial length.
struct Condition {
    std::int64_t line = 0; // where it stands in the file
    /// For each setting a conditions file may set (SettingRow::scheduled), the
    /// text its field gets: the cell as written, or the setting's default for
    /// an empty cell; the figure type as its word (stacked, brentano).
    std::array<std::string, kSettingCount> texts;
    /// Adjustment: `repetitions` trials from each initial length. Constant:
    /// `repetitions` judgments of the outward figure at comparisonLength.
    std::int32_t repetitions = 1;
    TrialMethod method = TrialMethod::Adjustment;
    std::int32_t comparisonLength = 0; // constant rows only
    /// The method of limits' and the staircase's: pixels from one
    /// presentation to the next (both), the categories of answers (limits),
    /// the reversals a track stops at, the presentations it stops at without
    /// them, and the first reversals left out of its estimate (staircase).
    /// Limits: `repetitions` ascending and as many descending series.
    /// Staircase: `repetitions` pairs of tracks, one from each initial length.
    std::int32_t step = 0;
    std::int32_t categories = 2;
    std::int32_t reversals = 8;
    std::int32_t maxTrials = 50;
    std::int32_t discard = 2;
    /// The trials the row puts into the schedule; an adaptive row's series or
    /// tracks, whose presentations no schedule can count in advance.
    std::int64_t trials() const noexcept
    {
        return method == TrialMethod::Constant ? repetitions : 2 * std::int64_t{repetitions};
    }
};

/// The conditions file's column that is no setting: how often each row runs
/// from each of its two initial lengths.
inline constexpr std::string_view kRepetitionsColumn = "repetitions";
/// The columns that choose a row's method (adjustment when empty) and, for
/// the method of constant stimuli, the outward figure's length it shows.
inline constexpr std::string_view kMethodColumn = "method";
inline constexpr std::string_view kComparisonLengthColumn = "comparison-length";
/// The adaptive methods' columns (adaptiveParameterColumn names them alike).
inline constexpr std::string_view kStepColumn = "step";
inline constexpr std::string_view kCategoriesColumn = "categories";
inline constexpr std::string_view kReversalsColumn = "reversals";
inline constexpr std::string_view kMaxTrialsColumn = "max-trials";
inline constexpr std::string_view kDiscardColumn = "discard";

/// The fewest different lengths a condition of the constant method shows: a
/// psychometric function needs at least three points to be fitted at all.
inline constexpr std::size_t kMinConstantLevels = 3;

/// The largest conditions file read: thousands of rows of settings fit many
/// times over, and a file given by mistake (a video, a disk image) is
/// refused before it fills the memory.
inline constexpr std::size_t kMaxConditionsBytes = 1024 * 1024;

/// A conditions file that cannot be run; what() is the whole message, its
/// place first ("angles.csv:3:2: fin-angle: 'abc' は整数ではありません").
class ConditionsFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the conditions of a file's contents; name is how messages call the
/// file. A header row names the columns (the settings' option names without
/// dashes, and repetitions); each row after it is one condition. Throws
/// ConditionsFault for an empty text, an unknown or repeated column, a row
/// with another number of cells than the header, a cell that is not UTF-8 or
/// holds a control character, a value the window would not take, a
/// repetition count under 1, an unknown method, a constant row without a
/// comparison length (or an adjustment row with one), a column another
/// method's rows write (step on an adjustment row, categories on a staircase
/// row), a limits or staircase row without its step or with parameters
/// checkAdaptiveParameters refuses (named at the parameter's column), a file
/// mixing an adaptive method with any other, a constant condition
/// (the rows that draw the same figure) with fewer than kMinConstantLevels
/// lengths, no rows, or more than kMaxScheduledTrials trials.
std::vector<Condition> readConditions(std::string_view contents, const std::string& name);

/// Reads the file at path (UTF-8) once, whole: a folder, a file that cannot
/// be read or one longer than kMaxConditionsBytes is refused as a fault too.
std::vector<Condition> readConditionsFile(const std::string& path);

} // namespace ml

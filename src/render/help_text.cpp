/*
 * Builds the --help text as one string. helpText() joins a fixed synopsis, one entry per setting
 * from renderOptions(), fixed entries for the other options and the exit statuses; entry() lays
 * out each line of the list in two columns. The settings' captions come from the window's control
 * definitions and their defaults from the option table, so these follow a change there, while
 * nearly all the rest is literal text that has to be kept in step by hand.
 */
#include "render/help_text.h"

#include "form/setting_controls.h"
#include "record/csv_reader.h"
#include "render/render_options.h"
#include "settings/setting_words.h"

namespace ml::render {

namespace {

/// One line of the option list: the option in a column of its own, then text.
std::string entry(std::string_view option, std::string_view text)
{
    // Two spaces, 22 for the option and one more put the text at column 25, counted from 0.
    // "--summary RECORDS.csv" is 21 long and so gets one space of padding.
    std::string line = "  ";
    line += option;
    // An option longer than 22 gets no padding and pushes its text right; without the test the
    // unsigned subtraction would wrap round to a huge count. An empty option gives 22 spaces,
    // which is how continuation lines line up. Lengths are in bytes, which suits ASCII options;
    // the captions stand in the last column, where their width moves nothing.
    line.append(option.size() < 22 ? 22 - option.size() : 0, ' ');
    line += ' ';
    line += text;
    return line + '\n';
}

std::string text(ControlId id)
{
    return std::string(definitionOf(id).text);
}

// One setting's entry, its caption first as the window shows it. The joined strings are
// temporaries that live until entry() returns, and entry() copies them into its line.
std::string optionEntry(const RenderOption& option)
{
    const SettingControls& controls = controlsOf(option.id);
    // A figure type is chosen by word, so both words are spelled out with the window's item beside
    // each. kStackedPair and kBrentanoForm serve as indexes and have to match the order of
    // group.items. A further figure type would need its own piece of text here.
    if (option.kind == SettingKind::FigureType) {
        // The group's caption is its own text, whereas the settings below take theirs from a
        // separate label.
        const ControlDefinition& group = definitionOf(controls.control);
        return entry("--" + std::string(option.name) + " TYPE",
                     text(controls.control) + ": " + std::string(kStackedPairWord) + " ("
                         + std::string(group.items[kStackedPair]) + ") or " + std::string(kBrentanoFormWord)
                         + " (" + std::string(group.items[kBrentanoForm]) + "); default "
                         + std::string(option.defaultText));
    }
    // Every kind but FigureType is shown with an integer N, so a setting that takes something else
    // needs a branch of its own above.
    return entry("--" + std::string(option.name) + " N",
                 text(controls.label) + ": " + std::string(option.help) + "; default "
                     + std::string(option.defaultText));
}

} // namespace

std::string helpText()
{
    // Nothing wraps the text: each literal ends its line itself, and a longer wording has to be
    // broken by hand.
    std::string help = "Usage: muller-lyer-render [OPTIONS] -o FILE\n"
                       "       muller-lyer-render --batch FILE.csv\n"
                       "       muller-lyer-render --summary RECORDS.csv... [--keep-unadjusted]\n"
                       "                          [--psychometric FILE] [--levels FILE.csv]\n"
                       "                          [--series FILE.csv] [--staircase FILE] -o FILE\n"
                       "\n"
                       "Draws the 600 x 400 stimulus exactly as the window saves it when, right after\n"
                       "it starts, the settings are typed in and the draw button is pressed.\n"
                       "FILE ending in .png (any case) is written as PNG (8-bit RGB), any other name\n"
                       "as the window's 24-bit BMP; FILE - is standard output. A file is replaced\n"
                       "only once the new one is complete; a pipe or device is written directly.\n"
                       "\n"
                       "Settings (named after the window's fields; N is an integer as the window\n"
                       "takes it: decimal, or hexadecimal after $; an option not given keeps the\n"
                       "window's default):\n";
    // The order is the one in which renderOne() goes through them, and a setting added to
    // renderOptions() is listed without a change here.
    for (const RenderOption& option : renderOptions())
        help += optionEntry(option);
    help += '\n';
    help += entry("-o, --output FILE", text(ControlId::Label28) + ": the image file to write, - for");
    help += entry("", "standard output");
    help += entry("--format bmp|png", "the image's format, whatever FILE's name; for --summary");
    help += entry("", "also svg");
    help += entry("--batch FILE.csv", "one image per row: a header row names the columns (the");
    help += entry("", "options without the dashes, plus output); an empty cell keeps");
    help += entry("", "the default; faults name the line:column and skip the row;");
    // The limit comes from the constant, so the help follows when it changes. The line is 79
    // columns wide plus the number's digits.
    help += entry(
        "", "a row may be at most " + std::to_string(kMaxCsvRowBytes) + " bytes long; an output may not be");
    help += entry("", "the CSV file or an earlier row's file");
    // From here to --keep-unadjusted everything is one entry: the first line names the option and
    // the rest pass an empty one. It covers adjustment trials first, then judgments, then the
    // method of limits and the staircase.
    help += entry("--summary RECORDS.csv", "trial records written by muller-lyer --record (one file or");
    help += entry("", "more): draws each final length per condition against the");
    help += entry("", "standard, with the means, into FILE (PNG, or SVG for a name");
    help += entry("", "ending in .svg or --format svg), and prints the point of");
    help += entry("", "subjective equality per condition: a table of columns");
    help += entry("", "condition standard n_asc pse_asc n_desc pse_desc n pse");
    help += entry("", "constant_error (mean final lengths, NA for no trials); a");
    help += entry("", "condition is a figure type with its settings, named by the");
    help += entry("", "settings that differ between conditions; a row that drew no");
    help += entry("", "figure is left out with a note, and so is a trial nobody");
    help += entry("", "adjusted (no step, nothing typed: its final length is its");
    help += entry("", "initial one); a FILE that is one of the record files or");
    help += entry("", "standard output is refused, a record file named twice is");
    help += entry("", "read once; then the class's figures per condition (each");
    help += entry("", "participant's mean final length counted once: pse, sd, se,");
    help += entry("", "magnitude_pct, pse_asc, pse_desc) and each participant's");
    help += entry("", "(trials, pse, magnitude_pct)");
    help += entry("", "Judgment trials (method constant) are summarised on their");
    help += entry("", "own, after the adjustment tables (or alone), under lines");
    help += entry("", "starting with #: per participant and condition the levels");
    help += entry("", "(x n k p), the probit and logit maximum-likelihood fits");
    help += entry("", "(pse, x25, x75, dl, se_pse, constant_error, magnitude_pct;");
    help += entry("", "when not estimable, NA and pse_interpolated, the linear 50 %");
    help += entry("", "point), then the class's mean pse over the estimable fits;");
    help += entry("", "a fit refused (fewer than 3 levels), not estimable or with a");
    help += entry("", "falling p is noted. With judgments alone, FILE is their");
    help += entry("", "picture: p against x per condition, each participant's");
    help += entry("", "probit curve, PSE and x25/x75 marked");
    help += entry("", "The method of limits and the staircase follow, each under");
    help += entry("", "# lines: each series (its end and transition point, or with");
    help += entry("", "three categories its limens) or track (how it stopped, its");
    help += entry("", "reversals and estimate, the lengths with reversals marked");
    help += entry("", "*), each participant's figures per condition (limits:");
    help += entry("", "pse by direction and together, sd, se, constant_error,");
    help += entry("", "magnitude_pct, limens, interval of uncertainty, dl;");
    help += entry("", "staircase: the mean of the tracks' estimates), then the");
    help += entry("", "class's mean pse; a series without a transition point or");
    help += entry("", "a track without an estimate is left out with a note. With");
    help += entry("", "staircase tracks alone, FILE is their picture");
    // run() passes this option and the four after it to runSummary() only, so each entry opens
    // with "for --summary".
    help += entry("--keep-unadjusted", "for --summary: count the trials nobody adjusted too");
    help += entry("--psychometric FILE", "for --summary: the judgments' picture (PNG, or SVG by");
    help += entry("", "name or --format svg), also beside adjustment trials");
    help += entry("--levels FILE.csv", "for --summary: the judgments' levels in long format for R,");
    help += entry("", "a row per participant, condition and level: participant,");
    help += entry("", "condition, figure_type, the settings, x, k, n (UTF-8 CSV)");
    help += entry("--series FILE.csv", "for --summary: the method of limits' series and the");
    help += entry("", "staircase's tracks in long format for R, a row per");
    help += entry("", "presentation: participant, condition, figure_type, the");
    help += entry("", "settings, method, run, run_start, track, direction,");
    help += entry("", "presentation, length, response, reversal (UTF-8 CSV)");
    help += entry("--staircase FILE", "for --summary: the staircase's picture (PNG, or SVG by");
    help += entry("", "name or --format svg): each track's lengths by presentation,");
    help += entry("", "its reversals marked, its estimate as a dashed line");
    help += entry("-h, --help", "show this help");
    help += entry("--version", "show the version");
    // The numbers are those of ExitStatus, typed in here, so the two must change together. A batch
    // with both kinds of failure ends with 2, hence "any bad row".
    help += "\n"
            "Exit status: 0 when every image was written, 1 when a file could not be\n"
            "written, 2 for bad usage or values (in a batch: any bad row; for\n"
            "--summary: a file that is not a whole record file, a FILE refused, or no\n"
            "trial).\n";
    return help;
}

} // namespace ml::render

#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace ml::render {

class Console;
enum class ImageFormat;

/// Whether the summary picture is written as SVG: asked for, or by a name
/// ending in ".svg" (any case); else it is PNG (or BMP when asked for).
bool wantsSvg(const std::string& path, ImageFormat format);

/// The files --summary writes: -o's picture, --psychometric's picture of
/// the method of constant stimuli, --levels' table of its levels, --series'
/// table of the adaptive methods' presentations and --staircase's picture
/// (the last four none when empty).
struct SummaryOutputs {
    SummaryOutputs(std::string picture, std::string psychometric = {}, std::string levels = {},
                   std::string series = {}, std::string staircase = {})
        : picture(std::move(picture))
        , psychometric(std::move(psychometric))
        , levels(std::move(levels))
        , series(std::move(series))
        , staircase(std::move(staircase))
    {
    }
    std::string picture;
    std::string psychometric;
    std::string levels;
    std::string series;
    std::string staircase;
};

/// --summary: reads the record files, writes the picture of every final
/// length per condition to output, then prints the point of subjective
/// equality per condition (pseTable) on table, then the class's figures
/// (classTable) and each participant's (participantTable), each after a
/// blank line. Judgment trials (the method of constant stimuli) are
/// summarised on their own: the adjustment tables count the adjustment
/// trials alone, and the constant method's tables (constant_table.h) follow
/// under "# " title lines (comments to R's read.table), or stand alone when
/// there are only judgments; each fit refused, not estimable or falling is
/// noted on the console. The constant method's picture goes to
/// outputs.psychometric when given, and to outputs.picture when no
/// adjustment trial counts; its levels as CSV to outputs.levels (a header
/// alone when there is no judgment). The method of limits' and the
/// staircase's tables (adaptive_table.h) follow theirs in the same way, each
/// series left out noted on the console; the staircase's picture goes to
/// outputs.staircase when given, and to outputs.picture when its tracks are
/// all there is besides the method of limits (which has no picture); their
/// presentations as CSV to outputs.series (a header alone when there are
/// none). A file named twice, in any
/// spelling, is read once (with a note); trials nobody adjusted count only
/// with keepUnadjusted. Faults of the files are reported on the console and
/// write nothing. Returns kWritten, kInvalid (an output is one of the record
/// files or the table's file, two outputs are one file, a file unreadable, not a record file, damaged,
/// no trial to count, more participants or conditions than one picture
/// shows, or a bitmap too large to hold), or kWriteFailed (the picture or
/// the table could not be written).
int runSummary(const std::vector<std::string>& recordFiles, const SummaryOutputs& outputs, ImageFormat format,
               bool keepUnadjusted, Console& console, std::FILE* table);

} // namespace ml::render

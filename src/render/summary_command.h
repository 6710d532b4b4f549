#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace ml::render {

class Console;
enum class ImageFormat;

/// Whether the summary picture is written as SVG: asked for, or by a name
/// ending in ".svg" (any case); else it is PNG (or BMP when asked for).
bool wantsSvg(const std::string& path, ImageFormat format);

/// --summary: reads the record files, writes the picture of every final
/// length per condition to output, then prints the point of subjective
/// equality per condition (pseTable) on table, then the class's figures
/// (classTable) and each participant's (participantTable), each after a
/// blank line. A file named twice, in any
/// spelling, is read once (with a note); trials nobody adjusted count only
/// with keepUnadjusted. Faults of the files are reported on the console and
/// write nothing. Returns kWritten, kInvalid (output is one of the record
/// files or the table's file, a file unreadable, not a record file, damaged,
/// no trial to count, more participants or conditions than one picture
/// shows, or a bitmap too large to hold), or kWriteFailed (the picture or
/// the table could not be written).
int runSummary(const std::vector<std::string>& recordFiles, const std::string& output, ImageFormat format,
               bool keepUnadjusted, Console& console, std::FILE* table);

} // namespace ml::render

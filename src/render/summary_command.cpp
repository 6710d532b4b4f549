#include "render/summary_command.h"

#include "platform/canvas/bitmap.h"
#include "render/console.h"
#include "render/exit_status.h"
#include "render/file_identity.h"
#include "render/image_file.h"
#include "summary/summary_conditions.h"
#include "summary/summary_image.h"
#include "summary/summary_plot.h"
#include "summary/summary_records.h"
#include "summary/summary_svg.h"
#include "summary/summary_table.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

namespace ml::render {

namespace {

using summary::drawSummary;
using summary::kMostPlotted;
using summary::layOutSummary;
using summary::pseTable;
using summary::readRecordFiles;
using summary::summarise;
using summary::Summary;
using summary::SummaryPlot;
using summary::summarySvg;

/// The most pixels a summary bitmap may have (160 MB of them): many times a
/// class's picture, and no more than any machine that runs the program holds.
constexpr std::int64_t kMostPixels = 40000000;

/// The record files to read, each file once however it is named, or nothing
/// when output would write over one of them or over the table (standard
/// output): then the console has heard why.
std::optional<std::vector<std::string>> filesToRead(const std::vector<std::string>& recordFiles,
                                                    const std::string& output, Console& console,
                                                    std::FILE* table)
{
    if (namesOpenFile(output, fileno(table))) {
        console.error("-o", "'" + output + "' is standard output, where the table goes: give -o a file");
        return std::nullopt;
    }
    const std::optional<FileIdentity> target = FileIdentity::of(output);
    std::vector<std::string> files;
    std::vector<std::pair<FileIdentity, const std::string*>> read;
    for (const std::string& path : recordFiles) {
        const std::optional<FileIdentity> file = FileIdentity::of(path);
        if (file && file == target) {
            console.error("-o", "'" + output + "' is one of the summary's record files");
            return std::nullopt;
        }
        // Only a file that is there has an identity of its own; a missing
        // one is refused when it is read.
        if (file && file->absent.empty()) {
            const auto earlier = std::find_if(read.begin(), read.end(),
                                              [&file](const auto& seen) { return seen.first == *file; });
            if (earlier != read.end()) {
                console.error("--summary",
                              "'" + path + "' is the same file as '" + *earlier->second + "': counted once");
                continue;
            }
            read.emplace_back(*file, &path);
        }
        files.push_back(path);
    }
    return files;
}

} // namespace

bool wantsSvg(const std::string& path, ImageFormat format)
{
    if (format != ImageFormat::ByName)
        return format == ImageFormat::Svg;
    return endsInIgnoringCase(path, ".svg");
}

namespace {

/// Writes the summary's picture to output; kWritten, or what kept it from
/// being written (said on the console).
int writePicture(const Summary& summary, const std::string& output, ImageFormat format, Console& console)
{
    for (const auto& [count, what] : {std::pair{summary.participants.size(), "participants"},
                                      std::pair{summary.conditions.size(), "conditions"}}) {
        if (count > kMostPlotted) {
            console.error("--summary",
                          std::to_string(count) + ' ' + what + ": one picture shows at most "
                              + std::to_string(kMostPlotted) + "; no picture written, the tables follow");
            return kInvalid;
        }
    }
    const SummaryPlot plot = layOutSummary(summary);
    const bool svg = wantsSvg(output, format);
    if (!svg && static_cast<std::int64_t>(plot.width) * plot.height > kMostPixels) {
        console.error("--summary",
                      "the picture would be " + std::to_string(plot.width) + " x "
                          + std::to_string(plot.height)
                          + " pixels, too large for PNG or BMP: write SVG (-o NAME.svg); the tables follow");
        return kInvalid;
    }
    ImageFileWriter writer;
    std::string failure;
    if (svg) {
        const std::string svg = summarySvg(plot);
        failure = writer.writeBytes(output, std::vector<std::uint8_t>(svg.begin(), svg.end()));
    } else {
        failure
            = writer.write(output, drawSummary(plot), format == ImageFormat::Bmp ? format : ImageFormat::Png);
    }
    if (!failure.empty()) {
        console.error("-o", failure);
        return kWriteFailed;
    }
    return kWritten;
}

} // namespace

int runSummary(const std::vector<std::string>& recordFiles, const std::string& output, ImageFormat format,
               bool keepUnadjusted, Console& console, std::FILE* table)
{
    const std::optional<std::vector<std::string>> files = filesToRead(recordFiles, output, console, table);
    if (!files)
        return kInvalid;
    std::vector<RecordedTrial> trials;
    try {
        trials = readRecordFiles(
            *files,
            [&console](const std::string& where, const std::string& note) { console.error(where, note); },
            keepUnadjusted);
    } catch (const RecordFault& fault) {
        console.error(fault.where, fault.message);
        return kInvalid;
    }
    summary::countEachRunAndTrialOnce(
        trials, [&console](const std::string& where, const std::string& note) { console.error(where, note); });
    if (trials.empty()) {
        console.error("--summary", "no trial to summarise");
        return kInvalid;
    }

    const Summary summary = summarise(trials);
    const int pictured = writePicture(summary, output, format, console);

    // The tables whatever became of the picture: a class too large for one
    // picture still gets its figures. Today's table first and unchanged, for
    // those who read it by column; the per-participant figures follow, each
    // table after a blank line.
    const std::string text
        = pseTable(summary) + '\n' + summary::classTable(summary) + '\n' + summary::participantTable(summary);
    errno = 0;
    if (std::fputs(text.c_str(), table) < 0 || std::fflush(table) != 0) {
        console.error({}, std::string("cannot write to standard output: ") + std::strerror(errno));
        return kWriteFailed;
    }
    return pictured;
}

} // namespace ml::render

/*
 * Reads record files into trials, summarises them, writes one picture as SVG or bitmap and then
 * prints the table. Each step depends on the one before: a record fault or an empty set of trials
 * ends the run before anything is written, and a failed picture ends it before the table is
 * printed.
 */
#include "render/summary.h"

#include "platform/canvas/bitmap.h"
#include "render/console.h"
#include "render/exit_status.h"
#include "render/image_file.h"
#include "render/summary_conditions.h"
#include "render/summary_image.h"
#include "render/summary_plot.h"
#include "render/summary_records.h"
#include "render/summary_svg.h"
#include "render/summary_table.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace ml::render {

bool wantsSvg(const std::string& path, ImageFormat format)
{
    if (format != ImageFormat::ByName)
        return format == ImageFormat::Svg;
    constexpr std::string_view suffix = ".svg";
    // The size test comes first because a shorter path has no position four bytes before its end.
    // "A.SVG" matches, since each byte is lowered; the cast is needed because tolower is undefined
    // for negative char values.
    return path.size() >= suffix.size()
        && std::equal(
               suffix.begin(), suffix.end(), path.end() - static_cast<std::ptrdiff_t>(suffix.size()),
               [](char expected, char c) { return expected == std::tolower(static_cast<unsigned char>(c)); });
}

int runSummary(const std::vector<std::string>& recordFiles, const std::string& output, ImageFormat format,
               Console& console, std::FILE* table)
{
    std::vector<SummaryTrial> trials;
    try {
        trials = readRecordFiles(recordFiles, console);
    } catch (const RecordFault& fault) {
        console.error(fault.where, fault.message);
        return kInvalid;
    }
    if (trials.empty()) {
        console.error("--summary", "no trial to summarise");
        return kInvalid;
    }

    const Summary summary = summarise(trials);
    const SummaryPlot plot = layOutSummary(summary);
    ImageFileWriter writer;
    std::string failure;
    if (wantsSvg(output, format)) {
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

    const std::string text = pseTable(summary);
    // Cleared so that the message can't show an error left by an earlier call. The flush belongs
    // to the test, because fputs may only fill the buffer and a full disk then shows at the flush.
    errno = 0;
    if (std::fputs(text.c_str(), table) < 0 || std::fflush(table) != 0) {
        console.error({}, std::string("cannot write to standard output: ") + std::strerror(errno));
        return kWriteFailed;
    }
    return kWritten;
}

} // namespace ml::render

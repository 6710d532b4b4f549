/*
 * Encodes a bitmap as PNG or BMP and puts the bytes on standard output or in a file. write() picks
 * the encoding and passes the result to writeBytes(), which picks the destination; both return the
 * failure as text, empty on success.
 */
#include "render/image_file.h"

#include "export/bmp_encoder.h"
#include "export/file_sink.h"
#include "export/replace_file.h"
#include "export/save_failure.h"
#include "export/write_all.h"
#ifndef _WIN32
#include "export/write_signals.h"
#endif
#include "export/png_encoder.h"

#include <algorithm>
#include <cctype>
#include <unistd.h>

namespace ml::render {

bool endsInIgnoringCase(const std::string& path, std::string_view suffix)
{
    if (path.size() < suffix.size())
        return false;
    // Only the path's character is lowered, so suffix must be lower case already. The cast matters
    // for UTF-8 names, as tolower() is undefined for most negative values.
    return std::equal(
        suffix.begin(), suffix.end(), path.end() - static_cast<std::ptrdiff_t>(suffix.size()),
        [](char expected, char c) { return expected == std::tolower(static_cast<unsigned char>(c)); });
}

bool wantsPng(const std::string& path)
{
    return endsInIgnoringCase(path, ".png");
}

std::string ImageFileWriter::write(const std::string& path, const Bitmap& bitmap, ImageFormat format)
{
    const bool toStandardOutput = path == kStandardOutput;
    // Standard output has no name to go by, so ByName means BMP there; Svg falls through to BMP as
    // well.
    const bool png = format == ImageFormat::Png
        || (format == ImageFormat::ByName && !toStandardOutput && wantsPng(path));
    if (png)
        bytes_ = encodePng(bitmap);
    else
        encodeBmp24(bitmap, bytes_);
    return writeBytes(path, bytes_);
}

std::string ImageFileWriter::writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    if (path == kStandardOutput) {
#ifndef _WIN32
        // Windows has no signals for a write to a pipe whose reader left.
        const WriteSignalGuard signals;
#endif
        return writeAll(systemFileSink(), STDOUT_FILENO, bytes)
            ? std::string()
            : saveFailureMessage(ReplaceResult::WriteFailed, path);
    }
    return saveFailureMessage(replaceFile(path, bytes, systemFileSink(), kWaitForReader), path);
}

} // namespace ml::render

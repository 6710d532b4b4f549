/*
 * Encodes the bitmap as a BMP in memory, writes it through replaceFile and turns every result but
 * Replaced into an Exception.
 */
#include "export/save_stimulus.h"

#include "export/bmp_encoder.h"
#include "export/file_sink.h"
#include "export/replace_file.h"
#include "export/save_failure.h"
#include "export/save_path.h"
#include "platform/rtl/exception.h"

namespace ml {

void saveStimulus(const Bitmap& bitmap, const std::string& typedPath)
{
    saveStimulus(bitmap, typedPath, systemFileSink());
}

void saveStimulus(const Bitmap& bitmap, const std::string& typedPath, FileSink& sink)
{
    // Encoding comes before the file is touched, so an exception here leaves the old file as it
    // was.
    const std::vector<std::uint8_t> bytes = encodeBmp24(bitmap);
    const ReplaceResult result = replaceFile(fileSystemPath(typedPath), bytes, sink);
    // The message gets the path as typed, not the mapped one that was written.
    if (result != ReplaceResult::Replaced)
        throw Exception(saveFailureMessage(result, typedPath));
}

} // namespace ml

#pragma once

// What the saving tests of both builds (POSIX and Windows) share.

#include "export/file_sink.h"
#include "export/save_stimulus.h"
#include "platform/canvas/bitmap.h"
#include "platform/rtl/exception.h"

#include <optional>
#include <string>

namespace ml::test {

/// A white 600 × 400 stimulus whose first and last pixels are `corner`, so that
/// two saves of different corners give different files.
inline Bitmap stimulus(Rgb corner)
{
    Bitmap bitmap(600, 400);
    bitmap.setPixel(0, 0, corner);
    bitmap.setPixel(599, 399, corner);
    return bitmap;
}

/// The message saving throws, or nullopt when it succeeds.
inline std::optional<std::string> saveError(const Bitmap& bitmap, const std::string& typed,
                                            FileSink& sink = systemFileSink())
{
    try {
        saveStimulus(bitmap, typed, sink);
    } catch (const Exception& e) {
        return e.what();
    }
    return std::nullopt;
}

} // namespace ml::test

#pragma once

#include <string>

namespace ml::render {

class Console;
class FreshStartRenderer;
class ImageFileWriter;
class StimulusTexts;
enum class ImageFormat;

/// The one way an image reaches a file, for -o and for every batch row alike:
/// draws the texts as after a fresh start and writes the image to output. A
/// failure is reported at `place` (the option or the CSV cell that named the
/// file). Returns kWritten or kWriteFailed.
int writeStimulusFile(FreshStartRenderer& renderer, const StimulusTexts& texts, ImageFileWriter& writer,
                      const std::string& output, ImageFormat format, const std::string& place,
                      Console& console);

} // namespace ml::render

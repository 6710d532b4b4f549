#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ml {
class Bitmap;
}

namespace ml::render {

/// Whether path ends in suffix (lower-case ASCII), in any case: ".PNG" is ".png".
bool endsInIgnoringCase(const std::string& path, std::string_view suffix);

/// Whether the file name asks for PNG: it ends in ".png", in any case.
bool wantsPng(const std::string& path);

/// The name that stands for standard output.
inline constexpr char kStandardOutput[] = "-";

/// How an image is encoded: by its file name's ending, or as asked.
/// Svg is the summary picture's alone; a stimulus is pixels.
enum class ImageFormat { ByName, Bmp, Png, Svg };

/// Writes images to files, keeping its encoding buffer from one to the next.
class ImageFileWriter {
public:
    /// Writes the bitmap to path as PNG (asked for, or by wantsPng) or else as
    /// the window's 24-bit BMP, byte for byte what its save button writes. The
    /// path is used as given; "-" is standard output (BMP unless PNG is asked
    /// for). A file is replaced only once the new one is complete; a pipe or
    /// device (/dev/stdout) is written directly, waiting for its reader.
    /// Returns the failure in the window's words ("ファイル <path> を作成できません",
    /// "ストリームへの書き込みエラー"), or an empty text when the file was written.
    std::string write(const std::string& path, const Bitmap& bitmap,
                      ImageFormat format = ImageFormat::ByName);

    /// Writes bytes already encoded, by the same rules as write().
    std::string writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace ml::render

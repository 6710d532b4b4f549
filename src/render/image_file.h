#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ml {
class Bitmap;
}

namespace ml::render {

/// Whether the file name asks for PNG: it ends in ".png", in any case.
bool wantsPng(const std::string& path);

/// Writes images to files, keeping its encoding buffer from one to the next.
class ImageFileWriter {
public:
    /// Writes the bitmap to path as PNG (see wantsPng) or else as the window's
    /// 24-bit BMP, byte for byte what its save button writes. The path is used
    /// as given. The file is replaced only once the new one is complete.
    /// Returns the failure in the window's words ("ファイル <path> を作成できません",
    /// "ストリームへの書き込みエラー"), or an empty text when the file was written.
    std::string write(const std::string& path, const Bitmap& bitmap);

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace ml::render

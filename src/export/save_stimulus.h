#pragma once

#include <string>

namespace ml {

class Bitmap;

/// Saves the bitmap as a 24-bit BMP file at the path exactly as typed (UTF-8).
/// Throws Exception "ファイル <path> を作成できません" when the file cannot be
/// created and "ストリームへの書き込みエラー" when a write stops short; a failed
/// save leaves any existing file at the path untouched.
void saveStimulus(const Bitmap& bitmap, const std::string& typedPath);

} // namespace ml

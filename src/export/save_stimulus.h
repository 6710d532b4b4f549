#pragma once

#include <string>

namespace ml {

class Bitmap;
class FileSink;

/// Saves the bitmap as a 24-bit BMP file at the path exactly as typed (UTF-8).
/// Throws Exception "ファイル <path> を作成できません" when the file cannot be
/// created and "ストリームへの書き込みエラー" when a write stops short; a failed
/// save leaves any existing file at the path untouched.
/// A path starting with a drive letter and ":\" is taken relative to the
/// user's home folder (see fileSystemPath); messages show the path as typed.
void saveStimulus(const Bitmap& bitmap, const std::string& typedPath);

/// As above, writing through sink (tests make it fail part-way).
void saveStimulus(const Bitmap& bitmap, const std::string& typedPath, FileSink& sink);

} // namespace ml

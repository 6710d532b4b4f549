#pragma once

#include "export/replace_file.h"

#include <string>

namespace ml {

/// What the user is told when saving to the path as typed (UTF-8) failed:
/// "ファイル <path> を作成できません" or "ストリームへの書き込みエラー".
/// Empty for ReplaceResult::Replaced.
std::string saveFailureMessage(ReplaceResult result, const std::string& typedPath);

} // namespace ml

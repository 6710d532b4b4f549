/*
 * Turns the result of a save into the text for the user; only the CannotCreate text includes the
 * typed path.
 */
#include "export/save_failure.h"

namespace ml {

std::string saveFailureMessage(ReplaceResult result, const std::string& typedPath)
{
    switch (result) {
    case ReplaceResult::Replaced:
        break;
    case ReplaceResult::CannotCreate:
        return "ファイル " + typedPath + " を作成できません";
    case ReplaceResult::WriteFailed:
        return "ストリームへの書き込みエラー";
    }
    return {};
}

} // namespace ml

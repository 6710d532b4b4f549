#include "export/save_stimulus.h"

#include "platform/rtl/exception.h"

namespace ml {

void saveStimulus(const Bitmap&, const std::string& typedPath)
{
    // Placeholder until the BMP encoder lands.
    throw Exception("ファイル " + typedPath + " を作成できません");
}

} // namespace ml

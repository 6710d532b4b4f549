#include "export/save_stimulus.h"

#include "export/bmp_encoder.h"
#include "export/file_sink.h"
#include "export/replace_file.h"
#include "export/save_path.h"
#include "platform/rtl/exception.h"

namespace ml {

void saveStimulus(const Bitmap& bitmap, const std::string& typedPath)
{
    saveStimulus(bitmap, typedPath, systemFileSink());
}

void saveStimulus(const Bitmap& bitmap, const std::string& typedPath, FileSink& sink)
{
    const std::vector<std::uint8_t> bytes = encodeBmp24(bitmap);
    switch (replaceFile(fileSystemPath(typedPath), bytes, sink)) {
    case ReplaceResult::Replaced:
        return;
    case ReplaceResult::CannotCreate:
        throw Exception("ファイル " + typedPath + " を作成できません");
    case ReplaceResult::WriteFailed:
        throw Exception("ストリームへの書き込みエラー");
    }
}

} // namespace ml

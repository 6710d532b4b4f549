#include "render/image_file.h"

#include "export/bmp_encoder.h"
#include "export/file_sink.h"
#include "export/replace_file.h"
#include "export/save_failure.h"
#include "render/png_encoder.h"

#include <algorithm>
#include <cctype>

namespace ml::render {

bool wantsPng(const std::string& path)
{
    constexpr std::string_view suffix = ".png";
    if (path.size() < suffix.size())
        return false;
    return std::equal(
        suffix.begin(), suffix.end(), path.end() - static_cast<std::ptrdiff_t>(suffix.size()),
        [](char expected, char c) { return expected == std::tolower(static_cast<unsigned char>(c)); });
}

std::string ImageFileWriter::write(const std::string& path, const Bitmap& bitmap)
{
    if (wantsPng(path))
        bytes_ = encodePng(bitmap);
    else
        encodeBmp24(bitmap, bytes_);
    return saveFailureMessage(replaceFile(path, bytes_, systemFileSink()), path);
}

} // namespace ml::render

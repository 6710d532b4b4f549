// The one place stb_image_write's code is compiled: it is a single header
// whose implementation comes with this macro. Its own warnings are not ours
// (see CMakeLists.txt), and it writes through a callback, not stdio.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include "export/png_writer.h"

#include <new>

namespace ml {

namespace {

struct Output {
    std::vector<std::uint8_t>* bytes;
    bool outOfMemory;
};

void appendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<Output*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    try {
        out->bytes->insert(out->bytes->end(), begin, begin + size);
    } catch (const std::bad_alloc&) {
        // Called from C: the failure is carried back, not thrown through it.
        out->outOfMemory = true;
    }
}

} // namespace

bool writeRgbPng(const std::uint8_t* rgb, int width, int height, std::vector<std::uint8_t>& out)
{
    Output output{&out, false};
    const int written = stbi_write_png_to_func(appendBytes, &output, width, height, 3, rgb, width * 3);
    return written != 0 && !output.outOfMemory;
}

} // namespace ml

/*
 * Encodes a bitmap as an 8-bit RGB PNG in memory. encodePng() unpacks the pixels into rows and
 * hands them to writePng(), which drives libpng; libpng passes its output piece by piece to
 * appendBytes(), which adds it to the vector encodePng() returns. Running out of memory on the way
 * comes out as std::bad_alloc.
 */
#include "render/png_encoder.h"

#include "platform/canvas/bitmap.h"

#include <png.h>

#include <new>

namespace ml::render {

namespace {

// What appendBytes() reaches through libpng's io pointer. The vector belongs to encodePng(), so
// the longjmp skips no destructor.
struct Output {
    std::vector<std::uint8_t>* bytes;
    bool outOfMemory;
};

void appendBytes(png_structp png, png_bytep data, png_size_t size) noexcept
{
    auto* out = static_cast<Output*>(png_get_io_ptr(png));
    try {
        out->bytes->insert(out->bytes->end(), data, data + size);
    } catch (const std::bad_alloc&) {
        out->outOfMemory = true;
    }
    // Outside the handler: png_error leaves by longjmp.
    if (out->outOfMemory)
        png_error(png, "out of memory");
}

// Needed though it does nothing: given a null pointer, libpng installs its own flush, which takes
// the io pointer for a FILE*.
void flushNothing(png_structp) noexcept
{
}

/// libpng reports its failures by longjmp back here, so this frame and the
/// callbacks above hold nothing that needs a destructor. Returns false on a
/// failure (libpng fails only when it cannot get memory).
bool writePng(Output& out, png_bytepp rows, std::uint32_t width, std::uint32_t height)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // png and info are set before this and not changed until they are destroyed, so both still
    // hold when longjmp returns here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap)
{
    const auto width = static_cast<std::size_t>(bitmap.width());
    const auto height = static_cast<std::size_t>(bitmap.height());

    std::vector<std::uint8_t> rgb(width * height * 3);
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < height; ++y) {
        // For 600 x 400, rgb has 720000 bytes and row 1 starts at byte 1800. libpng reads through
        // these pointers, so rgb must not be resized.
        rows[y] = rgb.data() + y * width * 3;
        for (std::size_t x = 0; x < width; ++x) {
            const Rgb pixel = bitmap.pixel(static_cast<int>(x), static_cast<int>(y));
            // The casts drop the higher bits: 0x112233 gives 0x11, 0x22 and 0x33.
            rows[y][x * 3] = static_cast<std::uint8_t>(pixel >> 16);    // red
            rows[y][x * 3 + 1] = static_cast<std::uint8_t>(pixel >> 8); // green
            rows[y][x * 3 + 2] = static_cast<std::uint8_t>(pixel);      // blue
        }
    }

    std::vector<std::uint8_t> bytes;
    bytes.reserve(rgb.size() / 8);
    Output out{&bytes, false};
    if (!writePng(out, rows.data(), static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)))
        throw std::bad_alloc();
    return bytes;
}

} // namespace ml::render

#pragma once

#include <cstdint>
#include <vector>

namespace ml {

/// Appends to out the PNG file of width × height 8-bit RGB pixels, rows top
/// to bottom without padding, as Debian's stb_image_write writes it: the
/// chunks IHDR, IDAT and IEND, compressed by its own integer-only deflate,
/// so that every build (Linux, Windows, arm64) writes the same bytes with no
/// library of the system. False when memory runs out.
bool writeRgbPng(const std::uint8_t* rgb, int width, int height, std::vector<std::uint8_t>& out);

} // namespace ml

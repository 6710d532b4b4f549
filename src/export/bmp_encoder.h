#pragma once

#include <cstdint>
#include <vector>

namespace ml {

class Bitmap;

/// The whole Windows BMP file for the bitmap: a 14-byte file header, a 40-byte
/// information header, no colour table, then the rows bottom-up, each pixel as
/// blue, green, red, each row padded with zeros to a multiple of 4 bytes.
/// Any width and height ≥ 0; a 600 × 400 bitmap gives 720054 bytes, unpadded.
std::vector<std::uint8_t> encodeBmp24(const Bitmap& bitmap);

/// As above into out, replacing its contents but keeping its storage, so that
/// encoding many images in a row does not fetch fresh memory for each.
void encodeBmp24(const Bitmap& bitmap, std::vector<std::uint8_t>& out);

} // namespace ml

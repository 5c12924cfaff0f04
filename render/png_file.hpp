#pragma once
// Saving pictures as PNG files.

#include <filesystem>
#include <string>

#include "render/pixel_image.hpp"

namespace brakmoor {

// The picture as the bytes of a PNG file: 8-bit red, green and blue.
// Throws FileError when it cannot be encoded (an empty picture, for one).
std::string encode_png(const PixelImage& picture);

// Encodes the picture as PNG and writes it with write_file_safely: a failed
// write leaves no partial file behind and keeps an earlier file at the path.
// Throws FileError.
void save_png(const std::filesystem::path& path, const PixelImage& picture);

}  // namespace brakmoor

#pragma once
// Pictures as PNG files.

#include <QImage>
#include <filesystem>
#include <string>

namespace brakmoor {

// The image encoded as PNG bytes. Throws FileError when it cannot be encoded.
std::string encode_png(const QImage& image);

// Encodes the image and writes it with write_file_safely: a failed write
// leaves no partial file behind and keeps an earlier file at the path.
// Throws FileError.
void save_png(const std::filesystem::path& path, const QImage& image);

}  // namespace brakmoor

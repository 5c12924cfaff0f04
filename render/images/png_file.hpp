#pragma once
// Saving pictures as PNG files.

#include <QImage>
#include <filesystem>

namespace brakmoor {

// Encodes the image as PNG and writes it atomically: a failed write leaves no
// partial file behind and keeps an earlier file at the path. Throws FileError.
void save_png(const std::filesystem::path& path, const QImage& image);

}  // namespace brakmoor

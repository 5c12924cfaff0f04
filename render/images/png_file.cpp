/*
 * Encodes a QImage to PNG wholly in memory, then hands the finished bytes to write_file_safely, so
 * that an encoding failure throws before the path is touched.
 */
#include "render/images/png_file.hpp"

#include <QBuffer>
#include <QByteArray>

#include "model/file_io.hpp"

namespace brakmoor {

std::string encode_png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "PNG")) throw FileError("could not encode the picture as PNG");
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void save_png(const std::filesystem::path& path, const QImage& image) { write_file_safely(path, encode_png(image)); }

}  // namespace brakmoor

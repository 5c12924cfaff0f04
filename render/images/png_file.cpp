#include "render/images/png_file.hpp"

#include <QBuffer>
#include <QByteArray>
#include <string_view>

#include "model/file_io.hpp"

namespace brakmoor {

void save_png(const std::filesystem::path& path, const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "PNG"))
    throw FileError("could not encode the picture as PNG");
  write_file_safely(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace brakmoor

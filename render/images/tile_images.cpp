#include "render/images/tile_images.hpp"

namespace brakmoor {

QImage shared_qimage(const PixelImage& picture) {
  if (picture.empty()) return {};
  return QImage(reinterpret_cast<const uchar*>(picture.data()), picture.width(), picture.height(),
                static_cast<qsizetype>(picture.width()) * static_cast<qsizetype>(sizeof(Rgb)),
                QImage::Format_RGB32);
}

void TileImageCache::clear() {
  for (QImage& image : images_) image = QImage();
  tiles_.clear();
}

void TileImageCache::generate(int tile_width, int tile_height) {
  clear();
  tiles_.generate(tile_width, tile_height);
  if (tiles_.empty()) return;
  for (ChunkId id = 0; id < CHUNK_COUNT; ++id) images_[static_cast<std::size_t>(id)] = shared_qimage(*tiles_.image(id));
}

const QImage* TileImageCache::image(ChunkId id) const {
  if (tiles_.image(id) == nullptr) return nullptr;
  return &images_[static_cast<std::size_t>(id)];
}

const QImage* TileImageCache::image(std::string_view chunk_key) const {
  return image(chunk_id_of_key(chunk_key));
}

}  // namespace brakmoor

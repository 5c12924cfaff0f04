/*
 * Scales the tile pieces to whole device pixels and offers each one as a QImage, looked up by id
 * or by chunk key, with tiles_ deciding whether a piece exists.
 */
#include "images/tile_images.hpp"

#include <algorithm>
#include <cmath>

namespace brakmoor {

QImage shared_qimage(const PixelImage& picture) {
  if (picture.empty()) return {};
  return QImage(reinterpret_cast<const uchar*>(picture.data()), picture.width(), picture.height(),
                static_cast<qsizetype>(picture.width()) * static_cast<qsizetype>(sizeof(Rgb)),
                QImage::Format_RGB32);
}

void TileImageCache::clear() {
  // The images go before the pictures whose pixels they may point into.
  for (QImage& image : images_) image = QImage();
  tiles_.clear();
  tile_width_ = 0;
  tile_height_ = 0;
  device_pixel_ratio_ = 1.0;
}

void TileImageCache::generate(int tile_width, int tile_height, double device_pixel_ratio) {
  clear();
  if (tile_width < 1 || tile_height < 1) return;
  // A width of 10 at ratio 1.25 gives 12.5, rounded to 13; the lower bound of 1 keeps a tiny ratio
  // from giving a size of 0.
  const int device_width =
      std::max(1, static_cast<int>(std::lround(tile_width * device_pixel_ratio)));
  const int device_height =
      std::max(1, static_cast<int>(std::lround(tile_height * device_pixel_ratio)));
  tiles_.generate(device_width, device_height);
  if (tiles_.empty()) return;
  for (ChunkId id = 0; id < CHUNK_COUNT; ++id) {
    QImage& image = images_[static_cast<std::size_t>(id)];
    // Relies on tiles_, once not empty, holding a picture for each id below CHUNK_COUNT.
    image = shared_qimage(*tiles_.image(id));
    image.setDevicePixelRatio(device_pixel_ratio);
  }
  tile_width_ = tile_width;
  tile_height_ = tile_height;
  device_pixel_ratio_ = device_pixel_ratio;
}

const QImage* TileImageCache::image(ChunkId id) const {
  if (tiles_.image(id) == nullptr) return nullptr;
  return &images_[static_cast<std::size_t>(id)];
}

const QImage* TileImageCache::image(std::string_view chunk_key) const {
  return image(chunk_id_of_key(chunk_key));
}

}  // namespace brakmoor

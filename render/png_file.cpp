#include "render/png_file.hpp"

#include <png.h>

#include <bit>
#include <cstring>

#include "model/file_io.hpp"
#include "model/translation.hpp"

namespace brakmoor {
namespace {

// Where libpng's callbacks report to: the bytes written so far, and the
// first error. libpng leaves an error by a long jump, so nothing with a
// destructor may live in the frames it jumps over; the callbacks only touch
// this record, and the exception is thrown after libpng has returned.
struct PngOutput {
  std::string* bytes;
  bool out_of_memory = false;
  char error[160] = {};
};

void on_png_error(png_structp png, png_const_charp message) {
  auto* output = static_cast<PngOutput*>(png_get_error_ptr(png));
  if (output->error[0] == '\0') std::strncpy(output->error, message, sizeof output->error - 1);
  png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

void append_png_bytes(png_structp png, png_bytep data, png_size_t length) {
  auto* output = static_cast<PngOutput*>(png_get_io_ptr(png));
  try {
    output->bytes->append(reinterpret_cast<const char*>(data), length);
  } catch (...) {
    output->out_of_memory = true;
  }
  if (output->out_of_memory) png_error(png, "out of memory");
}

void flush_nothing(png_structp) {}

// Encodes into output->bytes; false when libpng gave up. Its locals are
// plain values, safe to jump over.
bool write_png(const PixelImage& picture, PngOutput* output) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, output, on_png_error, on_png_warning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, output, append_png_bytes, flush_nothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()),
               static_cast<png_uint_32>(picture.height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // The pixels go in as they lie in memory, 0xffRRGGBB words: libpng drops
  // the alpha byte and, on a little-endian machine, puts blue, green and red
  // back in the file's order.
  if constexpr (std::endian::native == std::endian::little) {
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
  } else {
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
  }
  for (int y = 0; y < picture.height(); ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(picture.row(y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string encode_png(const PixelImage& picture) {
  if (picture.empty())
    throw FileError(translated("Files", "could not encode the picture as PNG: it has no pixels"));
  std::string bytes;
  PngOutput output{&bytes};
  if (!write_png(picture, &output)) {
    if (output.out_of_memory) throw std::bad_alloc();
    // libpng's own reason stays as the library gives it.
    if (output.error[0] == '\0')
      throw FileError(translated("Files", "could not encode the picture as PNG: libpng failed"));
    throw FileError(
        fill_in(translated("Files", "could not encode the picture as PNG: %1"), {output.error}));
  }
  return bytes;
}

void save_png(const std::filesystem::path& path, const PixelImage& picture) {
  write_file_safely(path, encode_png(picture));
}

}  // namespace brakmoor

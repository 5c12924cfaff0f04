// The icon comes from the program's own resources, so that the window shows
// it also when the editor runs from the build folder.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "app/editor_icon.hpp"
#include "editor_fixture.hpp"

namespace brakmoor::testing {
namespace {

TEST(EditorIcon, DrawsThePyramidAtEverySize) {
  test_app();
  const QIcon icon = editor_icon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 32, 64, 256}) {
    SCOPED_TRACE(size);
    const QImage image = icon.pixmap(size).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    // Dark ground below the pyramid, brick inside its top step.
    const auto at = [&](int x64, int y64) {
      return image.pixelColor(x64 * size / 64, y64 * size / 64);
    };
    EXPECT_EQ(at(32, 60).name(), "#1c1c22");
    if (size >= 64) {
      EXPECT_EQ(at(32, 22).name(), "#ad5216");
    }
  }
}

}  // namespace
}  // namespace brakmoor::testing

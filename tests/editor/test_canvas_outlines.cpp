// A drag's dashed outline is drawn as four lines, two from each corner, so
// that the dashes of the sides at its pressed corner stand still while the
// other corner moves. What it paints must keep Qt's meaning of the pen: the
// same sides as Qt's outline (both corners included, the right and bottom
// side on the last column and row), solid where the pen is solid, and for a
// dash pattern the pattern's share of each side, only the dashes' phase
// along the side being its own.

#include <QPainter>
#include <QPen>
#include <functional>

#include "editor_fixture.hpp"
#include "ui/canvas_widget.hpp"

namespace brakmoor::testing {
namespace {

constexpr QSize CANVAS(120, 70);
const QColor GROUND(Qt::black);

struct Shape {
  const char* name;
  std::function<void(CanvasWidget&, const QPen&)> add;
  std::function<void(QPainter&)> draw;  // the same shape through Qt's drawer
};

QPen dashed(QList<qreal> pattern) {
  QPen pen(QColor(255, 220, 40), 1);
  pen.setDashPattern(pattern);
  return pen;
}

// The pixels of an image that are not the ground, as a mask.
QImage inked(const QImage& image) {
  QImage mask(image.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      mask.setPixel(x, y, QColor(image.pixel(x, y)) == GROUND ? 0 : 0xFFFFFFFF);
  return mask;
}

int inked_count(const QImage& mask, const QRect& part) {
  int count = 0;
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) count += qGray(mask.pixel(x, y)) != 0;
  return count;
}

QImage drawn_by_qt(const Shape& shape, const QPen& pen) {
  QImage image(CANVAS, QImage::Format_RGB32);
  image.fill(GROUND);
  QPainter painter(&image);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  shape.draw(painter);
  return image;
}

TEST(CanvasOutlines, RowAndColumnLinesKeepThePensSidesAndShareOfDashes) {
  test_app();
  const std::vector<Shape> shapes = {
      {"outline",
       [](CanvasWidget& c, const QPen& p) {
         c.add_rect({7, 5}, {61, 33}, p, Qt::NoBrush);
       },
       [](QPainter& p) { p.drawRect(QRectF(QPointF(7, 5), QPointF(61, 33))); }},
      {"outline from its bottom right corner",
       [](CanvasWidget& c, const QPen& p) {
         c.add_rect({110, 60}, {70, 9}, p, Qt::NoBrush);
       },
       [](QPainter& p) { p.drawRect(QRectF(QPointF(110, 60), QPointF(70, 9)).normalized()); }},
      {"row",
       [](CanvasWidget& c, const QPen& p) {
         c.add_line({3, 45}, {66, 45}, p);
       },
       [](QPainter& p) { p.drawLine(QPointF(3, 45), QPointF(66, 45)); }},
      {"column",
       [](CanvasWidget& c, const QPen& p) {
         c.add_line({2, 64}, {2, 40}, p);
       },
       [](QPainter& p) { p.drawLine(QPointF(2, 64), QPointF(2, 40)); }},
  };
  struct PenCase {
    const char* name;
    QPen pen;
    double share;  // of each side's pixels inked
    int period;
  };
  const std::vector<PenCase> pens = {
      {"solid", QPen(QColor(255, 220, 40), 1), 1.0, 1},
      {"four on, four off", dashed({4, 4}), 0.5, 8},
      {"one on, two off", dashed({1, 2}), 1.0 / 3, 3},
      {"dash and dot", dashed({3, 1, 1, 1}), 4.0 / 6, 6},
      {"Qt's dashes", QPen(QBrush(QColor(90, 200, 255)), 1, Qt::DashLine), 4.0 / 6, 6},
  };
  for (const Shape& shape : shapes) {
    // Every side, as the solid pen draws it.
    const QImage sides = inked(drawn_by_qt(shape, pens.front().pen));
    for (const PenCase& pen : pens) {
      SCOPED_TRACE(std::string(shape.name) + ", " + pen.name);
      CanvasWidget canvas(GROUND);
      canvas.resize(CANVAS);
      shape.add(canvas, pen.pen);
      const QImage painted = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QImage ours = inked(painted);
      const QImage qts = inked(drawn_by_qt(shape, pen.pen));
      // Nothing off the sides, and nothing in another colour.
      for (int y = 0; y < CANVAS.height(); ++y)
        for (int x = 0; x < CANVAS.width(); ++x)
          if (qGray(ours.pixel(x, y)) != 0) {
            ASSERT_NE(qGray(sides.pixel(x, y)), 0) << "at " << x << "," << y;
            ASSERT_EQ(QColor(painted.pixel(x, y)), pen.pen.color()) << "at " << x << "," << y;
          }
      if (pen.share == 1.0) {
        EXPECT_EQ(ours, qts);
        continue;
      }
      // Each side by itself: its rows and columns of the solid drawing.
      const QRect box = [&] {
        QRect bounds;
        for (int y = 0; y < CANVAS.height(); ++y)
          for (int x = 0; x < CANVAS.width(); ++x)
            if (qGray(sides.pixel(x, y)) != 0) bounds |= QRect(x, y, 1, 1);
        return bounds;
      }();
      const std::vector<QRect> lines = {{box.left(), box.top(), box.width(), 1},
                                        {box.left(), box.bottom(), box.width(), 1},
                                        {box.left(), box.top(), 1, box.height()},
                                        {box.right(), box.top(), 1, box.height()}};
      for (const QRect& line : lines) {
        const int length = inked_count(sides, line);
        if (length < 2 * pen.period) continue;  // a side too short to hold the pattern
        EXPECT_NEAR(inked_count(ours, line), length * pen.share, pen.period + 1)
            << "side " << line.x() << "," << line.y() << " " << line.width() << "x"
            << line.height();
        EXPECT_NEAR(inked_count(ours, line), inked_count(qts, line), 2 * pen.period);
      }
    }
  }
}

}  // namespace
}  // namespace brakmoor::testing

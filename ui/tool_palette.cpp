#include "ui/tool_palette.hpp"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "images/tile_images.hpp"
#include "rules/tool_icons.hpp"

namespace brakmoor {

namespace {

// A tile of the pictures is 8 pixels wide, the art's own size.
constexpr int ICON_TILE_WIDTH = 8;
// Two cells of the pictures: 16 x 18 pixels.
constexpr int ICON_SIZE = 20;

QPixmap drawn_arrow(int ratio) {
  QPixmap pixmap(ICON_SIZE * ratio, ICON_SIZE * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  arrow.moveTo(5, 2);
  arrow.lineTo(5, 17);
  arrow.lineTo(8.5, 13.5);
  arrow.lineTo(11, 18.5);
  arrow.lineTo(13.5, 17.5);
  arrow.lineTo(11, 12.5);
  arrow.lineTo(15.5, 12.5);
  arrow.closeSubpath();
  painter.setPen(QPen(Qt::black, 1.2));
  painter.setBrush(Qt::white);
  painter.drawPath(arrow);
  return pixmap;
}

// A tool's object in the game's tiles, `tile_width` pixels to a tile.
QImage object_image(ToolPair pair, int tile_width, int ratio) {
  QImage image =
      shared_qimage(tool_picture(pair, tile_images_for_width(tile_width * ratio))).copy();
  image.setDevicePixelRatio(ratio);
  return image;
}

QPixmap tool_pixmap(ToolPair pair, int ratio) {
  return QPixmap::fromImage(object_image(pair, ICON_TILE_WIDTH, ratio));
}

// The commands' pictures are made of the game's wall: a copy is a block of
// wall drawn twice, one over the other; a mirrored copy a piece of wall
// beside its mirror image; a level marker a stair of wall, a step for each level.
constexpr ToolPair PIECE{Kind::triangle, "wall"};
constexpr ToolPair WALL{Kind::rect, "wall"};
// Small tiles, so that two pieces fit one button.
constexpr int COMMAND_TILE_WIDTH = 5;

// The wall's tiles as a brush, at the screen's pixels.
QBrush wall_texture(int ratio) {
  QBrush texture(object_image(WALL, COMMAND_TILE_WIDTH, ratio));
  texture.setTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
  return texture;
}

void draw_copy(QPainter& painter, int ratio) {
  const QBrush wall = wall_texture(ratio);
  constexpr double SIDE = 12;
  painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
  for (const double corner : {1.5, ICON_SIZE - 1.5 - SIDE}) {
    painter.setBrush(wall);
    painter.drawRect(QRectF(corner, corner, SIDE, SIDE));
  }
}

void draw_mirrored_copy(QPainter& painter, int ratio) {
  // The room's black around the piece is left out, so that the two halves face each other.
  QPixmap piece = QPixmap::fromImage(object_image(PIECE, COMMAND_TILE_WIDTH, ratio));
  piece.setMask(piece.createMaskFromColor(Qt::black));
  const QSizeF size = piece.deviceIndependentSize();
  const double top = (ICON_SIZE - size.height()) / 2;
  painter.drawPixmap(QPointF(ICON_SIZE / 2.0 - 1 - size.width(), top), piece);
  QPixmap mirrored = piece.transformed(QTransform::fromScale(-1, 1));
  mirrored.setDevicePixelRatio(ratio);
  painter.drawPixmap(QPointF(ICON_SIZE / 2.0 + 1, top), mirrored);
  QPen axis(QColor(0x60, 0x60, 0x60), 1, Qt::DotLine);
  painter.setPen(axis);
  painter.drawLine(QPointF(ICON_SIZE / 2.0, 1), QPointF(ICON_SIZE / 2.0, ICON_SIZE - 1));
}

void draw_level(QPainter& painter, int ratio) {
  const QBrush wall = wall_texture(ratio);
  constexpr int STEPS = 3;
  constexpr double STEP = (ICON_SIZE - 2) / static_cast<double>(STEPS);
  for (int step = 0; step < STEPS; ++step) {
    const double height = STEP * (step + 1);
    painter.fillRect(QRectF(1 + STEP * step, ICON_SIZE - 1 - height, STEP, height), wall);
  }
}

QPixmap command_pixmap(std::string_view command, int ratio) {
  QPixmap pixmap(ICON_SIZE * ratio, ICON_SIZE * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  if (command == "copy")
    draw_copy(painter, ratio);
  else if (command == "copy_m")
    draw_mirrored_copy(painter, ratio);
  else
    draw_level(painter, ratio);
  return pixmap;
}

}  // namespace

QIcon tool_icon(const Tool& tool) {
  QIcon icon;
  for (int ratio : {1, 2}) {
    if (const std::optional<ToolPair> pair = tool.pair())
      icon.addPixmap(tool_pixmap(*pair, ratio));
    else
      icon.addPixmap(drawn_arrow(ratio));
  }
  return icon;
}

QIcon command_icon(std::string_view command) {
  QIcon icon;
  for (int ratio : {1, 2}) icon.addPixmap(command_pixmap(command, ratio));
  return icon;
}

ToolPalette::ToolPalette(QWidget* parent) : QToolBar(tr("Tools"), parent) {
  setObjectName("tool_palette");
  setIconSize(QSize(ICON_SIZE, ICON_SIZE));
}

void ToolPalette::add_button(QAction* action) {
  addAction(action);
  QWidget* button = widgetForAction(action);
  // The palette is one stop of Tab, its first button; the arrows go on from there.
  button->setFocusPolicy(actions().size() == 1 ? Qt::TabFocus : Qt::NoFocus);
  button->installEventFilter(this);
}

bool ToolPalette::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  int step = 0;
  if (key == Qt::Key_Left || key == Qt::Key_Up) step = -1;
  if (key == Qt::Key_Right || key == Qt::Key_Down) step = 1;
  if (step == 0) return false;
  // The buttons the strip shows; a narrow window keeps the others behind its » button.
  std::vector<QWidget*> buttons;
  for (QAction* action : actions())
    if (QWidget* button = widgetForAction(action);
        qobject_cast<QToolButton*>(button) && button->isVisible())
      buttons.push_back(button);
  const auto at = std::find(buttons.begin(), buttons.end(), watched);
  if (at == buttons.end()) return false;
  const auto count = static_cast<std::ptrdiff_t>(buttons.size());
  const std::ptrdiff_t next = ((at - buttons.begin()) + step + count) % count;
  buttons[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
  return true;
}

}  // namespace brakmoor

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

QPixmap tool_pixmap(ToolPair pair, int ratio) {
  const PixelImage picture = tool_picture(pair, tile_images_for_width(ICON_TILE_WIDTH * ratio));
  QPixmap pixmap = QPixmap::fromImage(shared_qimage(picture).copy());
  pixmap.setDevicePixelRatio(ratio);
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

ToolPalette::ToolPalette(QWidget* parent) : QToolBar(tr("Tools"), parent) {
  setObjectName("tool_palette");
  setIconSize(QSize(ICON_SIZE, ICON_SIZE));
}

void ToolPalette::add_tool(QAction* action) {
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
    if (QWidget* button = widgetForAction(action); qobject_cast<QToolButton*>(button) && button->isVisible())
      buttons.push_back(button);
  const auto at = std::find(buttons.begin(), buttons.end(), watched);
  if (at == buttons.end()) return false;
  const auto count = static_cast<std::ptrdiff_t>(buttons.size());
  const std::ptrdiff_t next = ((at - buttons.begin()) + step + count) % count;
  buttons[static_cast<std::size_t>(next)]->setFocus(Qt::TabFocusReason);
  return true;
}

}  // namespace brakmoor

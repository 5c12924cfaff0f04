#include "ui/canvas_widget.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <optional>

namespace brakmoor {

namespace {

// The pixels of a solid, one pixel wide, horizontal or vertical line on whole
// pixel coordinates, or nothing for any other line. Such lines (the grid) are
// filled as strips: the line drawer lays them pixel by pixel, many times slower.
std::optional<QRect> hairline_strip(const CanvasWidget::Item& line, const QPen& pen) {
  if (pen.style() != Qt::SolidLine || pen.widthF() > 1 || pen.brush().style() != Qt::SolidPattern)
    return std::nullopt;
  const QPoint a = line.p1.toPoint();
  const QPoint b = line.p2.toPoint();
  if (QPointF(a) != line.p1 || QPointF(b) != line.p2) return std::nullopt;
  if (a.x() != b.x() && a.y() != b.y()) return std::nullopt;
  return QRect(a, b).normalized();
}

}  // namespace

CanvasWidget::CanvasWidget(const QColor& background, QWidget* parent)
    : QWidget(parent), background_(background) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // A click gives the canvas the focus, so that the arrow keys then move the
  // selected objects; the rulers and the selector never take it.
  setFocusPolicy(Qt::NoFocus);
}

CanvasWidget::Tag CanvasWidget::tag(std::string_view name) {
  auto it = std::find(tag_names_.begin(), tag_names_.end(), name);
  if (it != tag_names_.end()) return static_cast<Tag>(it - tag_names_.begin());
  tag_names_.emplace_back(name);
  return static_cast<Tag>(tag_names_.size() - 1);
}

std::string_view CanvasWidget::tag_name(Tag tag) const {
  if (tag < 0 || static_cast<std::size_t>(tag) >= tag_names_.size()) return {};
  return tag_names_[static_cast<std::size_t>(tag)];
}

std::uint32_t CanvasWidget::add_style(ItemStyle style) {
  styles_.push_back(std::move(style));
  return static_cast<std::uint32_t>(styles_.size() - 1);
}

void CanvasWidget::add_image(QPoint top_left, const QImage* image, Tags tags) {
  if (image == nullptr) return;
  Item item;
  item.kind = ItemKind::image;
  item.tags = tags;
  item.p1 = top_left;
  item.image = image;
  items_.push_back(item);
  request_paint();
}

void CanvasWidget::add_faded_image(QPoint top_left, const QImage* image, Tags tags) {
  add_image(top_left, image, tags);
  if (image != nullptr) items_.back().kind = ItemKind::faded_image;
}

void CanvasWidget::add_line(QPointF from, QPointF to, const QPen& pen, Tags tags) {
  items_.push_back({ItemKind::line, tags, from, to, nullptr, add_style({pen, Qt::NoBrush, {}, {}})});
  request_paint();
}

void CanvasWidget::add_rect(QPointF corner1, QPointF corner2, const QPen& pen, const QBrush& brush,
                            Tags tags) {
  items_.push_back({ItemKind::rect, tags, corner1, corner2, nullptr, add_style({pen, brush, {}, {}})});
  request_paint();
}

void CanvasWidget::add_text(QPointF centre, const QString& text, const QFont& font,
                            const QColor& colour, Tags tags) {
  items_.push_back(
      {ItemKind::text, tags, centre, centre, nullptr, add_style({QPen(colour), Qt::NoBrush, font, text})});
  request_paint();
}

void CanvasWidget::delete_all() {
  items_.clear();
  styles_.clear();
  request_paint();
}

void CanvasWidget::delete_tag(Tag tag) {
  if (tag == NO_TAG) return;
  // The styles of deleted items stay until the next delete_all.
  std::erase_if(items_, [tag](const Item& item) { return item.tags[0] == tag || item.tags[1] == tag; });
  request_paint();
}

bool CanvasWidget::has_tag(const Item& item, std::string_view name) const {
  return tag_name(item.tags[0]) == name || tag_name(item.tags[1]) == name;
}

std::vector<const CanvasWidget::Item*> CanvasWidget::items_tagged(std::string_view name) const {
  std::vector<const Item*> found;
  for (const Item& item : items_)
    if (!name.empty() && has_tag(item, name)) found.push_back(&item);
  return found;
}

void CanvasWidget::request_paint() {
  // One request covers every change until the next paint.
  if (paint_requested_) return;
  paint_requested_ = true;
  update();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  paint_requested_ = false;
  QPainter painter(this);
  painter.fillRect(event->rect(), background_);
  // Faded images come in runs (a preview's tiles): the opacity changes only
  // where a run begins or ends.
  constexpr double FADED = 0.5;
  for (const Item& item : items_) {
    const double opacity = item.kind == ItemKind::faded_image ? FADED : 1.0;
    if (painter.opacity() != opacity) painter.setOpacity(opacity);
    switch (item.kind) {
      case ItemKind::image:
      case ItemKind::faded_image:
        painter.drawImage(item.p1.toPoint(), *item.image);
        break;
      case ItemKind::line: {
        const QPen& pen = styles_[item.style].pen;
        if (const std::optional<QRect> strip = hairline_strip(item, pen))
          painter.fillRect(*strip, pen.color());
        else {
          painter.setPen(pen);
          painter.drawLine(item.p1, item.p2);
        }
        break;
      }
      case ItemKind::rect: {
        const ItemStyle& style = styles_[item.style];
        painter.setPen(style.pen);
        painter.setBrush(style.brush);
        painter.drawRect(QRectF(item.p1, item.p2).normalized());
        break;
      }
      case ItemKind::text: {
        const ItemStyle& style = styles_[item.style];
        painter.setPen(style.pen);
        painter.setFont(style.font);
        // A box far larger than any label, centred on the point.
        constexpr double half = 200;
        painter.drawText(QRectF(item.p1.x() - half, item.p1.y() - half, 2 * half, 2 * half),
                         Qt::AlignCenter, style.text);
        break;
      }
    }
  }
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::LeftButton) {
    emit left_pressed(position, event->modifiers());
  }
  if (event->button() == Qt::RightButton) emit right_pressed(position);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (event->buttons() & Qt::LeftButton)
    emit left_dragged(position);
  else
    emit hovered(position);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit left_released(event->position().toPoint());
}

void CanvasWidget::leaveEvent(QEvent* /*event*/) { emit pointer_left(); }

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
  emit key_pressed(event->key(), event->modifiers());
  QWidget::keyPressEvent(event);
}

void CanvasWidget::resizeEvent(QResizeEvent* event) { emit resized(event->size()); }

}  // namespace brakmoor

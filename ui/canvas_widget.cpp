#include "ui/canvas_widget.hpp"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <map>

namespace brakmoor {

namespace {

using Item = CanvasWidget::Item;
using ItemKind = CanvasWidget::ItemKind;

// Slanting lines are marked in pieces of about this many pixels, so that a
// long diagonal does not mark the whole box it spans.
constexpr double LINE_PIECE = 48;
// Beyond this many separate rectangles, one box around them is repainted.
constexpr std::size_t MANY_RECTANGLES = 128;
// Text is laid out centred in a box far larger than any label.
constexpr double TEXT_HALF_BOX = 200;

// How far past its geometry a pen can colour pixels.
double pen_reach(const QPen& pen) {
  if (pen.style() == Qt::NoPen) return 1;
  return std::ceil(std::max(1.0, pen.widthF()) / 2) + 1;
}

QRect grown(const QRectF& rect, double by) {
  return rect.adjusted(-by, -by, by, by).toAlignedRect();
}

struct Segment {
  QPointF from;
  QPointF to;
};

bool outline_only(const Item& item) {
  return item.kind == ItemKind::rect && item.style.brush.style() == Qt::NoBrush;
}

// The four sides of an outline, two from each corner: the sides at the
// first corner (where a drag was pressed) start there, so their dashes
// stay where they are while the other corner moves.
std::array<Segment, 4> outline_sides(const Item& item) {
  const QPointF a = item.p1;
  const QPointF b = item.p2;
  return {Segment{a, {b.x(), a.y()}}, Segment{a, {a.x(), b.y()}}, Segment{b, {a.x(), b.y()}},
          Segment{b, {b.x(), a.y()}}};
}

// The lines an item is drawn as, for its damage: a line, or an outline's
// sides; none for filled rectangles and text.
std::vector<Segment> segments_of(const Item& item) {
  if (item.kind == ItemKind::line) return {Segment{item.p1, item.p2}};
  if (outline_only(item)) {
    const auto sides = outline_sides(item);
    return {sides.begin(), sides.end()};
  }
  return {};
}

void damage_segment(const Segment& segment, double reach, std::vector<QRect>& damage) {
  const QPointF step = segment.to - segment.from;
  if (step.x() == 0 || step.y() == 0) {
    damage.push_back(grown(QRectF(segment.from, segment.to).normalized(), reach));
    return;
  }
  const double length = std::hypot(step.x(), step.y());
  const int pieces = std::max(1, static_cast<int>(std::ceil(length / LINE_PIECE)));
  for (int i = 0; i < pieces; ++i)
    damage.push_back(grown(QRectF(segment.from + step * (double(i) / pieces),
                                  segment.from + step * (double(i + 1) / pieces))
                               .normalized(),
                           reach));
}

QRectF text_box(const Item& item) {
  return {item.p1.x() - TEXT_HALF_BOX, item.p1.y() - TEXT_HALF_BOX, 2 * TEXT_HALF_BOX,
          2 * TEXT_HALF_BOX};
}

// Every pixel the item can touch.
QRect area_of(const Item& item, const QWidget& widget) {
  if (item.kind == ItemKind::text)
    return grown(QFontMetricsF(item.style.font, &widget)
                     .boundingRect(text_box(item), Qt::AlignCenter, item.style.text),
                 1);
  return grown(QRectF(item.p1, item.p2).normalized(), pen_reach(item.style.pen));
}

void damage_item(const Item& item, const QWidget& widget, std::vector<QRect>& damage) {
  const std::vector<Segment> segments = segments_of(item);
  if (segments.empty()) {
    damage.push_back(area_of(item, widget));
    return;
  }
  for (const Segment& segment : segments)
    damage_segment(segment, pen_reach(item.style.pen), damage);
}

// A line or outline that became another of the same pen: a side that keeps
// its start and runs along the same row or column has the same pixels on
// the part both cover, so only the part between the two ends changes.
void damage_change(const Item& was, const Item& now, const QWidget& widget,
                   std::vector<QRect>& damage) {
  const std::vector<Segment> before = segments_of(was);
  const std::vector<Segment> after = segments_of(now);
  if (was.kind != now.kind || !(was.style == now.style) || before.empty() ||
      before.size() != after.size()) {
    damage_item(was, widget, damage);
    damage_item(now, widget, damage);
    return;
  }
  const double reach = pen_reach(now.style.pen);
  for (std::size_t i = 0; i < before.size(); ++i) {
    const Segment& a = before[i];
    const Segment& b = after[i];
    const bool across = a.from.y() == a.to.y() && b.from.y() == b.to.y();
    const bool down = a.from.x() == a.to.x() && b.from.x() == b.to.x();
    if (a.from == b.from && (across || down)) {
      if (a.to != b.to) damage.push_back(grown(QRectF(a.to, b.to).normalized(), reach));
      continue;
    }
    damage_segment(a, reach, damage);
    damage_segment(b, reach, damage);
  }
}

void draw_item(QPainter& painter, const Item& item) {
  painter.setPen(item.style.pen);
  switch (item.kind) {
    case ItemKind::line:
      painter.drawLine(item.p1, item.p2);
      break;
    case ItemKind::rect:
      painter.setBrush(item.style.brush);
      if (outline_only(item) && item.style.pen.style() != Qt::SolidLine &&
          item.style.pen.style() != Qt::NoPen) {
        for (const Segment& side : outline_sides(item)) painter.drawLine(side.from, side.to);
      } else {
        painter.drawRect(QRectF(item.p1, item.p2).normalized());
      }
      break;
    case ItemKind::text:
      painter.setFont(item.style.font);
      painter.drawText(text_box(item), Qt::AlignCenter, item.style.text);
      break;
  }
}

}  // namespace

CanvasWidget::Item CanvasWidget::line_item(QPointF from, QPointF to, const QPen& pen) {
  return {ItemKind::line, {NO_TAG, NO_TAG}, from, to, {pen, Qt::NoBrush, {}, {}}};
}

CanvasWidget::Item CanvasWidget::rect_item(QPointF corner1, QPointF corner2, const QPen& pen,
                                           const QBrush& brush) {
  return {ItemKind::rect, {NO_TAG, NO_TAG}, corner1, corner2, {pen, brush, {}, {}}};
}

CanvasWidget::CanvasWidget(const QColor& background, QWidget* parent)
    : QWidget(parent), background_(background) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // A click gives the canvas the focus, so that the arrow keys then move the
  // selected objects; the rulers and the selector never take it.
  setFocusPolicy(Qt::NoFocus);
}

CanvasWidget::~CanvasWidget() = default;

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

void CanvasWidget::add_line(QPointF from, QPointF to, const QPen& pen, Tags tags) {
  Item& added = items_.emplace_back(line_item(from, to, pen));
  added.tags = tags;
  schedule_flush();
}

void CanvasWidget::add_rect(QPointF corner1, QPointF corner2, const QPen& pen, const QBrush& brush,
                            Tags tags) {
  Item& added = items_.emplace_back(rect_item(corner1, corner2, pen, brush));
  added.tags = tags;
  schedule_flush();
}

void CanvasWidget::add_text(QPointF centre, const QString& text, const QFont& font,
                            const QColor& colour, Tags tags) {
  items_.push_back({ItemKind::text, tags, centre, centre, {QPen(colour), Qt::NoBrush, font, text}});
  schedule_flush();
}

void CanvasWidget::delete_all() {
  items_.clear();
  schedule_flush();
}

void CanvasWidget::delete_tag(Tag tag) {
  if (tag == NO_TAG) return;
  const auto removed = std::remove_if(items_.begin(), items_.end(), [tag](const Item& item) {
    return item.tags[0] == tag || item.tags[1] == tag;
  });
  if (removed == items_.end()) return;
  items_.erase(removed, items_.end());
  schedule_flush();
}

void CanvasWidget::replace_tagged(Tag tag, std::vector<Item> items) {
  delete_tag(tag);
  const auto place = std::find_if(items_.begin(), items_.end(),
                                  [tag](const Item& item) { return item.tags[0] > tag; });
  for (Item& item : items) item.tags = {tag, NO_TAG};
  items_.insert(place, std::make_move_iterator(items.begin()),
                std::make_move_iterator(items.end()));
  schedule_flush();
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

void CanvasWidget::set_origin(QPoint origin) {
  if (origin == origin_) return;
  origin_ = origin;
  update();
}

void CanvasWidget::schedule_flush() {
  if (flush_posted_) return;
  flush_posted_ = true;
  QMetaObject::invokeMethod(
      this, [this] { flush_damage(); }, Qt::QueuedConnection);
}

void CanvasWidget::damage_everything() {
  damage_all_ = true;
  schedule_flush();
}

void CanvasWidget::flush_damage() {
  flush_posted_ = false;
  std::vector<QRect> damage;
  damage_layers(damage);
  if (damage_all_) {
    damage_all_ = false;
    shown_ = items_;
    update();
    return;
  }
  if (items_ != shown_) {
    // The items of each first tag, before and after, side by side.
    std::map<Tag, std::pair<std::vector<const Item*>, std::vector<const Item*>>> groups;
    for (const Item& item : shown_) groups[item.tags[0]].first.push_back(&item);
    for (const Item& item : items_) groups[item.tags[0]].second.push_back(&item);
    for (const auto& [tag, group] : groups) {
      const auto& [before, after] = group;
      if (before.size() == after.size()) {
        for (std::size_t i = 0; i < before.size(); ++i)
          if (!(*before[i] == *after[i])) damage_change(*before[i], *after[i], *this, damage);
        continue;
      }
      for (const Item* item : before) damage_item(*item, *this, damage);
      for (const Item* item : after) damage_item(*item, *this, damage);
    }
    shown_ = items_;
  }
  damage.erase(
      std::remove_if(damage.begin(), damage.end(), [](const QRect& r) { return r.isEmpty(); }),
      damage.end());
  if (damage.empty()) return;
  // Neighbouring pieces of one row (a row of cells that changed) as one rectangle.
  std::vector<QRect> runs;
  QRect box;
  for (const QRect& rect : damage) {
    box |= rect;
    if (!runs.empty() && runs.back().top() == rect.top() && runs.back().height() == rect.height() &&
        rect.left() <= runs.back().right() + 1 && rect.right() + 1 >= runs.back().left())
      runs.back() |= rect;
    else
      runs.push_back(rect);
  }
  if (runs.size() > MANY_RECTANGLES) {
    update(box.translated(-origin_));
    return;
  }
  QRegion region;
  for (const QRect& run : runs) region += run;
  update(region.translated(-origin_));
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.translate(-origin_);
  // Each rectangle of the damage by itself: a clip of one rectangle keeps
  // Qt's drawing of a tile a plain copy of its rows.
  for (const QRect& shown : event->region()) {
    const QRect area = shown.translated(origin_);
    painter.save();
    painter.setClipRect(area);
    paint_area(painter, area);
    painter.restore();
  }
}

void CanvasWidget::paint_area(QPainter& painter, const QRect& area) {
  painter.fillRect(area, background_);
  paint_items(painter, area, 0, items_.size());
}

void CanvasWidget::paint_items(QPainter& painter, const QRect& area, std::size_t first,
                               std::size_t last) const {
  for (std::size_t i = first; i < last && i < items_.size(); ++i)
    if (area_of(items_[i], *this).intersects(area)) draw_item(painter, items_[i]);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint() + origin_;
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
  if (event->button() == Qt::LeftButton) emit left_pressed(position, event->modifiers());
  if (event->button() == Qt::RightButton) emit right_pressed(position);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint() + origin_;
  if (event->buttons() & Qt::LeftButton)
    emit left_dragged(position);
  else
    emit hovered(position);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit left_released(event->position().toPoint() + origin_);
}

void CanvasWidget::leaveEvent(QEvent* /*event*/) { emit pointer_left(); }

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
  emit key_pressed(event->key(), event->modifiers());
  QWidget::keyPressEvent(event);
}

void CanvasWidget::resizeEvent(QResizeEvent* event) { emit resized(event->size()); }

}  // namespace brakmoor

#include "ui/canvas_widget.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QFontMetricsF>
#include <QRegion>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <optional>

namespace brakmoor {

namespace {

// The pixels of a horizontal or vertical line between whole pixel
// coordinates, both ends included, or nothing for any other line.
std::optional<QRect> axis_strip(QPointF from, QPointF to) {
  const QPoint a = from.toPoint();
  const QPoint b = to.toPoint();
  if (QPointF(a) != from || QPointF(b) != to) return std::nullopt;
  if (a.x() != b.x() && a.y() != b.y()) return std::nullopt;
  // Not QRect::normalized(): it drops both ends of a reversed line.
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Whether two rectangles share a pixel; QRect::intersects is not inlined,
// and the paint asks this of every item for every damaged rectangle.
bool overlap(const QRect& a, const QRect& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom() &&
         !a.isEmpty() && !b.isEmpty();
}

// The pixels of `line` that `other`, a line of pixels on the same row
// (across) or column, leaves out: none, one or two pieces.
std::array<QRect, 2> line_difference(const QRect& line, const QRect& other, bool across) {
  const int start = across ? line.left() : line.top();
  const int end = across ? line.right() : line.bottom();
  const int other_start = across ? other.left() : other.top();
  const int other_end = across ? other.right() : other.bottom();
  const auto piece = [&](int from, int to) {
    if (from > to) return QRect();
    return across ? QRect(QPoint(from, line.top()), QPoint(to, line.bottom()))
                  : QRect(QPoint(line.left(), from), QPoint(line.right(), to));
  };
  if (other_end < start || other_start > end) return {line, QRect()};
  return {piece(start, other_start - 1), piece(other_end + 1, end)};
}

// How far past its geometry a pen can colour pixels.
double pen_reach(const QPen& pen) {
  if (pen.style() == Qt::NoPen) return 1;
  return std::ceil(std::max(1.0, pen.widthF()) / 2) + 1;
}

QRect grown(const QRectF& rect, double by) { return rect.adjusted(-by, -by, by, by).toAlignedRect(); }

// Element by element: std::array's own comparison calls memcmp, a call for
// each of a room's thousand tiles at every render.
bool same_tags(const CanvasWidget::Tags& a, const CanvasWidget::Tags& b) { return a[0] == b[0] && a[1] == b[1]; }

bool same_style(const CanvasWidget::ItemStyle& a, const CanvasWidget::ItemStyle& b) {
  return a.pen == b.pen && a.brush == b.brush && a.text == b.text && a.font == b.font;
}

bool styled(CanvasWidget::ItemKind kind) {
  return kind == CanvasWidget::ItemKind::line || kind == CanvasWidget::ItemKind::rect ||
         kind == CanvasWidget::ItemKind::text;
}

// An item's place as one number, for finding a deleted item put back out of order.
std::uint64_t place_key(const CanvasWidget::Item& item) {
  const auto x = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(item.p1.x() * 16)));
  const auto y = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(item.p1.y() * 16)));
  return (std::uint64_t{x} << 32) | y;
}

// Slanting lines are marked in pieces of about this many pixels, so that a
// long diagonal does not mark the whole box it spans.
constexpr double LINE_PIECE = 48;
// Beyond this many separate rectangles, one box around them is repainted.
constexpr std::size_t MANY_RECTANGLES = 128;
// Deleted items kept for matching, and rectangles kept to repaint, at most:
// beyond them a batch changes so much that matching no longer pays.
constexpr std::size_t MANY_GONE = 4096;
// The touched items of a paint are looked at in runs of this many.
constexpr std::size_t RUN = 16;
// How far past the next gone item a new one is looked for, and how many new
// items may miss before the gone ones are sorted by place.
constexpr std::size_t LOOK_AHEAD = 16;
constexpr int MISSES_BEFORE_INDEX = 64;

}  // namespace

CanvasWidget::CanvasWidget(const QColor& background, QWidget* parent)
    : QWidget(parent), background_(background) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  // A click gives the canvas the focus, so that the arrow keys then move the
  // selected objects; the rulers and the selector never take it.
  setFocusPolicy(Qt::NoFocus);
}

CanvasWidget::~CanvasWidget() = default;

BandHelpers* CanvasWidget::helpers() {
  if (!helpers_made_) {
    helpers_made_ = true;
    // Past four bands the copies wait on memory, not on a processor.
    constexpr int MOST_HELPERS = 3;
    if (const int helpers = std::min(QThread::idealThreadCount() - 1, MOST_HELPERS); helpers > 0)
      helpers_ = std::make_unique<BandHelpers>(helpers);
  }
  return helpers_.get();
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

void CanvasWidget::add_item(const Item& item) {
  items_.push_back(item);
  place_new_item();
}

void CanvasWidget::add_image_item(ItemKind kind, QPoint top_left, const QImage* image, Tags tags) {
  // Made in its place: a copy of an item just made on the stack stalls
  // the processor at every wide read of its narrower fields, a room's
  // thousand tiles at every render.
  Item& added = items_.emplace_back();
  added.kind = kind;
  added.tags = tags;
  added.p1 = top_left;
  added.image = image;
  added.opaque = PixelTarget::opaque(*image);
  added.whole_pixels = PixelTarget::whole_pixels(*image);
  place_new_item();
}

void CanvasWidget::place_new_item() {
  Item& added = items_.back();
  if (puts_back(added)) return;
  switch (added.kind) {
    case ItemKind::image:
    case ItemKind::faded_image: {
      const QSizeF size = added.image->deviceIndependentSize();
      added.area = QRectF(added.p1, size).toAlignedRect();
      break;
    }
    case ItemKind::line:
    case ItemKind::rect:
      if (const Strips strips = strips_of(added, styles_[added.style]); strips.count > 0) {
        added.area = QRect();
        for (const Strip& strip : strips) added.area |= strip.pixels;
        if (continues_gone(added, strips)) return;
      } else {
        added.area = grown(QRectF(added.p1, added.p2).normalized(), pen_reach(styles_[added.style].pen));
      }
      break;
    case ItemKind::text: {
      const ItemStyle& style = styles_[added.style];
      constexpr double half = 200;  // as painted: a box far larger than any label
      const QRectF box(added.p1.x() - half, added.p1.y() - half, 2 * half, 2 * half);
      added.area = grown(QFontMetricsF(style.font, this).boundingRect(box, Qt::AlignCenter, style.text), 1);
      break;
    }
  }
  damage_item(added, styles_);
}

void CanvasWidget::add_image(QPoint top_left, const QImage* image, Tags tags) {
  if (image != nullptr) add_image_item(ItemKind::image, top_left, image, tags);
}

void CanvasWidget::add_faded_image(QPoint top_left, const QImage* image, Tags tags) {
  if (image != nullptr) add_image_item(ItemKind::faded_image, top_left, image, tags);
}

void CanvasWidget::add_line(QPointF from, QPointF to, const QPen& pen, Tags tags) {
  add_item({ItemKind::line, tags, from, to, nullptr, add_style({pen, Qt::NoBrush, {}, {}}), {}});
}

void CanvasWidget::add_rect(QPointF corner1, QPointF corner2, const QPen& pen, const QBrush& brush,
                            Tags tags) {
  add_item({ItemKind::rect, tags, corner1, corner2, nullptr, add_style({pen, brush, {}, {}}), {}});
}

void CanvasWidget::add_text(QPointF centre, const QString& text, const QFont& font,
                            const QColor& colour, Tags tags) {
  add_item({ItemKind::text, tags, centre, centre, nullptr, add_style({QPen(colour), Qt::NoBrush, font, text}), {}});
}

void CanvasWidget::delete_all() {
  // Deleted twice before the event loop runs: what the first batch took
  // away is settled now, so the items kept for matching never pile up.
  settle_gone();
  // Swapped, not moved: the new items reuse the storage of the items
  // settled above, as the owner draws about as many again.
  std::swap(gone_, items_);
  std::swap(gone_styles_, styles_);
  gone_matched_.assign(gone_.size(), false);
  items_.clear();
  styles_.clear();
  schedule_flush();
}

void CanvasWidget::delete_tag(Tag tag) {
  if (tag == NO_TAG) return;
  // The styles of deleted items stay until the next delete_all.
  const auto tagged = [tag](const Item& item) { return item.tags[0] == tag || item.tags[1] == tag; };
  const auto first = std::find_if(items_.begin(), items_.end(), tagged);
  if (first == items_.end()) return;
  if (gone_.size() > MANY_GONE) settle_gone();
  // One pass from the first tagged item (a drag's preview lies at the end):
  // the tagged ones go in their order, the others close up.
  auto kept = first;
  for (auto it = first; it != items_.end(); ++it)
    if (tagged(*it))
      take_away(*it, styles_);
    else
      *kept++ = *it;
  items_.erase(kept, items_.end());
  forget_gone_indexes();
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

void CanvasWidget::take_away(Item item, const std::vector<ItemStyle>& styles) {
  if (styled(item.kind)) {
    gone_styles_.push_back(styles[item.style]);
    item.style = static_cast<std::uint32_t>(gone_styles_.size() - 1);
  }
  gone_.push_back(item);
  gone_matched_.push_back(false);
}

bool CanvasWidget::puts_back(const Item& item) {
  if (gone_.empty()) return false;
  const auto same = [&](std::size_t i) {
    const Item& old = gone_[i];
    // Put back exactly where it was: QPointF's own comparison is fuzzy, and slower.
    if (old.image != item.image || old.kind != item.kind || !same_tags(old.tags, item.tags) ||
        old.p1.x() != item.p1.x() || old.p1.y() != item.p1.y() || old.p2.x() != item.p2.x() ||
        old.p2.y() != item.p2.y() || gone_matched_[i])
      return false;
    return !styled(item.kind) || same_style(gone_styles_[old.style], styles_[item.style]);
  };
  const auto match = [&](std::size_t i) {
    gone_matched_[i] = true;
    gone_cursor_ = i + 1;
    items_.back().area = gone_[i].area;
    return true;
  };
  while (gone_cursor_ < gone_.size() && gone_matched_[gone_cursor_]) ++gone_cursor_;
  if (gone_cursor_ < gone_.size() && same(gone_cursor_)) return match(gone_cursor_);
  // Lines, outlines and labels are few: they are looked for among the gone
  // ones of their own, and a drag's outline never sorts a room's tiles.
  if (styled(item.kind)) {
    for (const std::size_t i : gone_styled())
      if (same(i)) return match(i);
    return false;
  }
  // A few gone items passed over: cells the owner no longer draws.
  const std::size_t ahead = std::min(gone_.size(), gone_cursor_ + LOOK_AHEAD);
  for (std::size_t i = gone_cursor_ + 1; i < ahead; ++i)
    if (same(i)) return match(i);
  // New items (the cells a preview grows by) are not looked for by place
  // until so many miss that the owner seems to draw in another order.
  if (gone_by_place_.empty() && ++misses_ < MISSES_BEFORE_INDEX) return false;
  if (gone_by_place_.empty()) {
    gone_by_place_.reserve(gone_.size());
    for (std::size_t i = 0; i < gone_.size(); ++i) gone_by_place_.emplace_back(place_key(gone_[i]), i);
    std::sort(gone_by_place_.begin(), gone_by_place_.end());
  }
  const std::uint64_t key = place_key(item);
  for (auto it = std::lower_bound(gone_by_place_.begin(), gone_by_place_.end(), std::make_pair(key, std::size_t{0}));
       it != gone_by_place_.end() && it->first == key; ++it)
    if (same(it->second)) return match(it->second);
  return false;
}

const std::vector<std::size_t>& CanvasWidget::gone_styled() {
  if (!gone_styled_made_) {
    gone_styled_made_ = true;
    for (std::size_t i = 0; i < gone_.size(); ++i)
      if (styled(gone_[i].kind)) gone_styled_.push_back(i);
  }
  return gone_styled_;
}

bool CanvasWidget::continues_gone(const Item& item, const Strips& strips) {
  if (gone_.empty()) return false;
  for (const std::size_t i : gone_styled()) {
    const Item& old = gone_[i];
    if (gone_matched_[i] || old.kind != item.kind || !same_tags(old.tags, item.tags) ||
        !same_style(gone_styles_[old.style], styles_[item.style]))
      continue;
    const Strips before = strips_of(old, gone_styles_[old.style]);
    if (before.count != strips.count ||
        !std::equal(before.begin(), before.end(), strips.begin(),
                    [](const Strip& was, const Strip& now) { return was.across == now.across; }))
      continue;
    gone_matched_[i] = true;
    for (std::size_t side = 0; side < strips.count; ++side) {
      const Strip& was = before.strips[side];
      const Strip& now = strips.strips[side];
      const bool same_line = now.across ? was.pixels.top() == now.pixels.top() : was.pixels.left() == now.pixels.left();
      if (!same_line) {
        damage(was.pixels);
        damage(now.pixels);
        continue;
      }
      // The ink of a pixel depends on its place alone, so the pixels both
      // lay look the same: only the ends where they differ change.
      for (const auto& [from, without] : {std::pair(was.pixels, now.pixels), std::pair(now.pixels, was.pixels)})
        for (const QRect& piece : line_difference(from, without, now.across)) damage(piece);
    }
    return true;
  }
  return false;
}

void CanvasWidget::damage_item(const Item& item, const std::vector<ItemStyle>& styles) {
  if (styled(item.kind))
    if (const Strips strips = strips_of(item, styles[item.style]); strips.count > 0) {
      // Filled lines touch their own pixels only.
      for (const Strip& strip : strips) damage(strip.pixels);
      return;
    }
  if (item.kind == ItemKind::rect && styles[item.style].brush.style() == Qt::NoBrush) {
    // An outline: its four sides only.
    const QRectF box = QRectF(item.p1, item.p2).normalized();
    const double reach = pen_reach(styles[item.style].pen);
    damage(grown(QRectF(box.topLeft(), QSizeF(box.width(), 0)), reach));
    damage(grown(QRectF(box.bottomLeft(), QSizeF(box.width(), 0)), reach));
    damage(grown(QRectF(box.topLeft(), QSizeF(0, box.height())), reach));
    damage(grown(QRectF(box.topRight(), QSizeF(0, box.height())), reach));
    return;
  }
  if (item.kind == ItemKind::line && item.p1.x() != item.p2.x() && item.p1.y() != item.p2.y()) {
    const QPointF step = item.p2 - item.p1;
    const double length = std::hypot(step.x(), step.y());
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / LINE_PIECE)));
    const double reach = pen_reach(styles[item.style].pen);
    for (int i = 0; i < pieces; ++i)
      damage(grown(QRectF(item.p1 + step * (double(i) / pieces), item.p1 + step * (double(i + 1) / pieces)).normalized(),
                   reach));
    return;
  }
  damage(item.area);
}

void CanvasWidget::settle_gone() {
  const bool posted = flush_posted_;
  flush_posted_ = true;  // the damage below goes with the flush already asked for
  if (!damage_all_)
    for (std::size_t i = 0; i < gone_.size(); ++i)
      if (!gone_matched_[i]) damage_item(gone_[i], gone_styles_);
  flush_posted_ = posted;
  gone_.clear();
  gone_styles_.clear();
  gone_matched_.clear();
  gone_cursor_ = 0;
  forget_gone_indexes();
}

void CanvasWidget::forget_gone_indexes() {
  gone_by_place_.clear();
  gone_styled_.clear();
  gone_styled_made_ = false;
  misses_ = 0;
}

void CanvasWidget::damage(const QRect& rect) {
  if (damage_all_ || rect.isEmpty()) return;
  if (damage_.size() >= MANY_GONE) {
    // Changed all over: the whole canvas is painted again.
    damage_everything();
    return;
  }
  damage_.push_back(rect);
  schedule_flush();
}

void CanvasWidget::schedule_flush() {
  if (flush_posted_) return;
  flush_posted_ = true;
  QMetaObject::invokeMethod(this, [this] { flush_damage(); }, Qt::QueuedConnection);
}

void CanvasWidget::damage_everything() {
  blends_.clear();
  damage_all_ = true;
  damage_.clear();
  schedule_flush();
}

void CanvasWidget::set_opaque_area(const QRect& area) {
  if (area == opaque_area_) return;
  opaque_area_ = area;
  damage_everything();
}

CanvasWidget::Strips CanvasWidget::strips_of(const Item& item, const ItemStyle& style) {
  Strips strips;
  if (item.kind != ItemKind::line && (item.kind != ItemKind::rect || style.brush.style() != Qt::NoBrush))
    return strips;
  strips.ink = inks_.of(style.pen);
  if (strips.ink == nullptr) return strips;
  if (item.kind == ItemKind::line) {
    if (const std::optional<QRect> line = axis_strip(item.p1, item.p2)) strips.add(*line, line->height() == 1);
    return strips;
  }
  const QRectF box = QRectF(item.p1, item.p2).normalized();
  const std::optional<QRect> top = axis_strip(box.topLeft(), box.topRight());
  const std::optional<QRect> left = axis_strip(box.topLeft(), box.bottomLeft());
  if (!top || !left) return strips;
  // The right and bottom sides on the last column and row, as Qt draws a
  // one pixel outline.
  strips.add(*top, true);
  strips.add(top->translated(0, left->height() - 1), true);
  strips.add(*left, false);
  strips.add(left->translated(top->width() - 1, 0), false);
  return strips;
}

void CanvasWidget::flush_damage() {
  settle_gone();
  flush_posted_ = false;
  if (damage_all_) {
    damage_all_ = false;
    update();
    return;
  }
  if (damage_.empty()) return;
  // Neighbouring pieces of one row (a row of tiles that changed) as one rectangle.
  std::vector<QRect> runs;
  QRect box;
  for (const QRect& rect : damage_) {
    box |= rect;
    if (!runs.empty() && runs.back().top() == rect.top() && runs.back().height() == rect.height() &&
        rect.left() <= runs.back().right() + 1 && rect.right() + 1 >= runs.back().left())
      runs.back() |= rect;
    else
      runs.push_back(rect);
  }
  damage_.clear();
  if (runs.size() > MANY_RECTANGLES) {
    update(box);
    return;
  }
  QRegion region;
  for (const QRect& run : runs) region += run;
  update(region);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  const QRegion& region = event->region();
  blends_.keep_few();
  QPainter painter(this);
  std::optional<PixelTarget> target = PixelTarget::of(painter);
  // Under a clip of several rectangles Qt draws every image through its
  // span rasteriser, large ones on worker threads; each rectangle of the
  // region is painted under a clip of its own, where a tile is a plain copy
  // of its rows (an RGB32 tile into an X server's premultiplied window too).
  const QRect bounds = region.boundingRect();
  std::vector<const Item*>& touched = touched_;
  touched.clear();
  for (const Item& item : items_)
    if (overlap(item.area, bounds)) touched.push_back(&item);
  // The box of each run of touched items: owners draw row by row, so a run
  // lies in a band of the canvas, and a thin rectangle of the damage passes
  // most runs over at a glance.
  run_boxes_.clear();
  if (region.rectCount() > 1)
    for (std::size_t first = 0; first < touched.size(); first += RUN) {
      const std::size_t end = std::min(touched.size(), first + RUN);
      int left = touched[first]->area.left(), top = touched[first]->area.top();
      int right = touched[first]->area.right(), bottom = touched[first]->area.bottom();
      for (std::size_t i = first + 1; i < end; ++i) {
        const QRect& area = touched[i]->area;
        left = std::min(left, area.left());
        top = std::min(top, area.top());
        right = std::max(right, area.right());
        bottom = std::max(bottom, area.bottom());
      }
      run_boxes_.emplace_back(QPoint(left, top), QPoint(right, bottom));
    }
  const auto paint = [&](const QRect& area) {
    paint_area(painter, area, target && target->covers(area) ? &*target : nullptr);
  };
  if (region.rectCount() <= 1) {
    paint(bounds);
    return;
  }
  for (const QRect& rect : region) {
    painter.setClipRect(rect);
    paint(rect);
  }
}

void CanvasWidget::paint_area(QPainter& painter, const QRect& area, const PixelTarget* target) {
  // The background only where no opaque item lies over it, never at the
  // opacity the last area's preview tiles left.
  if (painter.opacity() != 1.0) painter.setOpacity(1.0);
  const bool copies_ground = target != nullptr && background_.alpha() == 255;
  if (!copies_ground)
    for (const QRect& bare : ground_of(area)) painter.fillRect(bare, background_);
  std::vector<const Item*>& here = here_;
  here.clear();
  bool faded = false;
  const std::size_t runs = run_boxes_.empty() ? 1 : run_boxes_.size();
  for (std::size_t run = 0; run < runs; ++run) {
    if (!run_boxes_.empty() && !overlap(run_boxes_[run], area)) continue;
    const std::size_t end = run_boxes_.empty() ? touched_.size() : std::min(touched_.size(), (run + 1) * RUN);
    for (std::size_t i = run_boxes_.empty() ? 0 : run * RUN; i < end; ++i)
      if (const Item* each = touched_[i]; overlap(each->area, area)) {
        here.push_back(each);
        faded |= each->kind == ItemKind::faded_image;
      }
  }
  // A preview tile right over an opaque tile of its own place, with nothing
  // between them here, is copied blended with it, and the tile under it is
  // not drawn: `under_[i]` is the place in `here` of the tile item i goes
  // over, or `here.size()`.
  const std::size_t none = here.size();
  under_.assign(here.size(), none);
  covered_.assign(here.size(), false);
  if (target != nullptr && faded)
    for (std::size_t i = 0; i < here.size(); ++i) {
      const Item& over = *here[i];
      if (over.kind != ItemKind::faded_image || !over.whole_pixels) continue;
      const QRect part = over.area & area;
      std::size_t below = i;
      while (below > 0 && !overlap(here[below - 1]->area, part)) --below;
      if (below == 0) continue;
      const Item& under = *here[below - 1];
      if (under.kind == ItemKind::image && under.area == over.area && under.opaque && under.whole_pixels) {
        under_[i] = below - 1;
        covered_[below - 1] = true;
      }
    }
  // Faded images come in runs (a preview's tiles): the opacity changes only
  // where a run begins or ends.
  double opacity = painter.opacity();
  for (std::size_t i = copies_ground ? copy_leading_items(*target, area) : 0; i < here.size(); ++i) {
    const Item& item = *here[i];
    if (covered_[i]) continue;
    if (const QImage* copied = target != nullptr ? copied_image(i, *target) : nullptr) {
      target->copy(*copied, item.p1.toPoint(), area & item.area);
      continue;
    }
    if (const double wanted = item.kind == ItemKind::faded_image ? FADED_OPACITY : 1.0; opacity != wanted)
      painter.setOpacity(opacity = wanted);
    switch (item.kind) {
      case ItemKind::image:
      case ItemKind::faded_image:
        painter.drawImage(item.p1.toPoint(), *item.image);
        break;
      case ItemKind::line:
      case ItemKind::rect: {
        const ItemStyle& style = styles_[item.style];
        if (const Strips strips = strips_of(item, style); strips.count > 0) {
          for (const Strip& strip : strips)
            strips.ink->lay(painter, strip.pixels & area, strip.across, target);
        } else if (item.kind == ItemKind::line) {
          painter.setPen(style.pen);
          painter.drawLine(item.p1, item.p2);
        } else {
          painter.setPen(style.pen);
          painter.setBrush(style.brush);
          painter.drawRect(QRectF(item.p1, item.p2).normalized());
        }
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

QRegion CanvasWidget::ground_of(const QRect& area) const {
  if (opaque_area_.contains(area)) return {};
  return opaque_area_.isEmpty() ? QRegion(area) : QRegion(area).subtracted(opaque_area_);
}

const QImage* CanvasWidget::copied_image(std::size_t i, const PixelTarget& target) {
  const Item& item = *here_[i];
  if (under_[i] != here_.size()) return &blends_.of(*here_[under_[i]]->image, *item.image, target.format());
  if (item.kind == ItemKind::image && item.opaque && item.whole_pixels) return item.image;
  return nullptr;
}

std::size_t CanvasWidget::copy_leading_items(const PixelTarget& target, const QRect& area) {
  copies_.clear();
  for (const QRect& bare : ground_of(area)) copies_.push_back({nullptr, {}, bare, background_.rgba()});
  std::size_t i = 0;
  for (; i < here_.size(); ++i) {
    if (covered_[i]) continue;
    if (const QImage* copied = copied_image(i, target)) {
      copies_.push_back({copied, here_[i]->p1.toPoint(), area & here_[i]->area});
      continue;
    }
    // Lines of a solid opaque pen (the grid) are fills.
    const Item& item = *here_[i];
    if (!styled(item.kind) || item.kind == ItemKind::text) break;
    const Strips strips = strips_of(item, styles_[item.style]);
    const std::optional<QRgb> colour = strips.count > 0 ? strips.ink->fill_colour() : std::nullopt;
    if (!colour) break;
    for (const Strip& strip : strips) copies_.push_back({nullptr, {}, strip.pixels & area, *colour});
  }
  target.copy_all(copies_, area, helpers());
  return i;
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

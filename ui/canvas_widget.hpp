#pragma once
// A light drawing surface: an ordered list of items (images placed by their
// top-left corner, lines, rectangles and centred text) painted in one pass
// over a plain background. Items carry up to two tags and can be deleted all
// at once or by tag. Tile images are referenced from the tile cache, not
// copied, so the owner deletes the items before it regenerates the cache.
//
// Only what changed is painted again: an item deleted and then put back
// as it was, where it was, before the event loop runs again costs no paint,
// so an owner may delete everything and draw it anew; the widget asks Qt to
// repaint the areas of the items that really came or went. Owners keep the
// stacking order of their layers (tiles, then lines, then marks on top).
//
// The room canvas, both rulers and the room selector are such surfaces. The
// widget reports pointer and size changes as signals.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/hairline_ink.hpp"
#include "ui/band_helpers.hpp"
#include "ui/pixel_target.hpp"

namespace brakmoor {

// A colour from its text, "#rgb", "#rrggbb" or a name such as "white".
inline QColor colour_of(std::string_view text) {
  return QColor(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

class CanvasWidget : public QWidget {
  Q_OBJECT

 public:
  using Tag = std::int16_t;
  static constexpr Tag NO_TAG = -1;
  using Tags = std::array<Tag, 2>;

  // A faded image is drawn half transparent (the preview of an object).
  enum class ItemKind : std::uint8_t { image, faded_image, line, rect, text };

  // Pens, brushes, fonts and texts live beside the items, so that the
  // thousand image items of a room stay small and cheap to make.
  struct ItemStyle {
    QPen pen;
    QBrush brush;
    QFont font;
    QString text;
  };

  struct Item {
    ItemKind kind = ItemKind::image;
    Tags tags{NO_TAG, NO_TAG};
    QPointF p1;  // image: top-left corner; line, rect: first corner; text: centre
    QPointF p2;  // line, rect: second corner
    const QImage* image = nullptr;
    std::uint32_t style = 0;  // index into styles() for lines, rectangles and text
    QRect area;  // every pixel the item can touch
    // An image of opaque 32-bit pixels, and one at one pixel per device
    // pixel: what the canvas may copy or blend itself.
    bool opaque = false;
    bool whole_pixels = false;
  };

  explicit CanvasWidget(const QColor& background, QWidget* parent = nullptr);
  ~CanvasWidget() override;

  // The tag of a name; the same name always gives the same tag.
  Tag tag(std::string_view name);
  // The name of a tag, or "" for NO_TAG and unknown tags.
  std::string_view tag_name(Tag tag) const;

  void add_image(QPoint top_left, const QImage* image, Tags tags = {NO_TAG, NO_TAG});
  void add_faded_image(QPoint top_left, const QImage* image, Tags tags = {NO_TAG, NO_TAG});
  void add_line(QPointF from, QPointF to, const QPen& pen, Tags tags = {NO_TAG, NO_TAG});
  // A rectangle between two corners: outlined with `pen` (Qt::NoPen for none),
  // filled with `brush` (Qt::NoBrush for none).
  void add_rect(QPointF corner1, QPointF corner2, const QPen& pen, const QBrush& brush,
                Tags tags = {NO_TAG, NO_TAG});
  // Text centred on a point.
  void add_text(QPointF centre, const QString& text, const QFont& font, const QColor& colour,
                Tags tags = {NO_TAG, NO_TAG});

  void delete_all();
  void delete_tag(Tag tag);
  // Paints everything anew at the next paint: the images the items refer
  // to were made again (the tile size changed).
  void damage_everything();
  // The owner's promise that its items paint every pixel of `area` opaquely
  // (a room's tiles), so the background is filled only around it. An empty
  // area, the default, fills the background under everything.
  void set_opaque_area(const QRect& area);

  const std::vector<Item>& items() const { return items_; }
  const std::vector<ItemStyle>& styles() const { return styles_; }
  const ItemStyle& style_of(const Item& item) const { return styles_[item.style]; }
  bool has_tag(const Item& item, std::string_view name) const;
  // The items carrying the tag, in drawing order.
  std::vector<const Item*> items_tagged(std::string_view name) const;

  QColor background() const { return background_; }

 signals:
  // With the keys held (Shift, Ctrl) that change a press's meaning.
  void left_pressed(QPoint position, Qt::KeyboardModifiers modifiers);
  // Pointer motion with the left button held.
  void left_dragged(QPoint position);
  void left_released(QPoint position);
  void right_pressed(QPoint position);
  // A key pressed while the canvas has the focus (a click gives it the focus).
  void key_pressed(int key, Qt::KeyboardModifiers modifiers);
  // Pointer motion without the left button.
  void hovered(QPoint position);
  void pointer_left();
  void resized(QSize size);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Paints those of the touched items that lie over one rectangle of the
  // damage; with a target, opaque tiles are copied into its pixels.
  void paint_area(QPainter& painter, const QRect& area, const PixelTarget* target);
  // Where the background shows in `area`: outside the owner's opaque area.
  QRegion ground_of(const QRect& area) const;
  // The image the target copies for item i of `here_`: its own, or the
  // blend of it with the tile under it; none when Qt must draw it.
  const QImage* copied_image(std::size_t i, const PixelTarget& target);
  // Fills the ground of `area` and copies the items of `here_` up to the
  // first one Qt must draw, in one batch; returns the place of that item.
  std::size_t copy_leading_items(const PixelTarget& target, const QRect& area);
  // The threads that share a large paint's copies; none on one processor.
  BandHelpers* helpers();
  std::uint32_t add_style(ItemStyle style);
  // A line or outline drawn as fills: its rows (across) and columns (down)
  // of pixels, with the ink that lays the pen along them.
  struct Strip {
    QRect pixels;
    bool across = true;
  };
  struct Strips {
    HairlineInk* ink = nullptr;
    std::array<Strip, 4> strips;
    std::size_t count = 0;
    void add(const QRect& pixels, bool across) { strips[count++] = {pixels, across}; }
    const Strip* begin() const { return strips.data(); }
    const Strip* end() const { return strips.data() + count; }
  };
  // None when Qt's drawer must draw the item (slanting lines, wide or
  // patterned pens, filled rectangles).
  Strips strips_of(const Item& item, const ItemStyle& style);
  // Appends an item whose area is set; it is painted unless it puts back
  // one just taken away.
  void add_item(const Item& item);
  void add_image_item(ItemKind kind, QPoint top_left, const QImage* image, Tags tags);
  // Puts back or marks for painting the item just appended.
  void place_new_item();
  // Keeps a deleted item until the next flush, to match it with new ones.
  void take_away(Item item, const std::vector<ItemStyle>& styles);
  bool puts_back(const Item& item);
  // Whether a new line or outline takes the place of a deleted one of the
  // same pen and tags; then only the pixels where the two differ are marked
  // for repainting (a drag's outline keeps the sides of its pressed corner).
  bool continues_gone(const Item& item, const Strips& strips);
  // The places in `gone_` of its lines, rectangles and texts.
  const std::vector<std::size_t>& gone_styled();
  // Drops what was found out about the gone items, as they change.
  void forget_gone_indexes();
  // Marks the deleted items no new item put back for repainting, and forgets them all.
  void settle_gone();
  // The rectangles to paint again when the item comes or goes: a thin
  // outline or a slanting line marks only the pixels along it.
  void damage_item(const Item& item, const std::vector<ItemStyle>& styles);
  void damage(const QRect& rect);
  void schedule_flush();
  // After the changes of one turn of the event loop: asks Qt to repaint what changed.
  void flush_damage();

  QColor background_;
  std::vector<Item> items_;
  std::vector<ItemStyle> styles_;
  std::vector<std::string> tag_names_;
  QRect opaque_area_;
  HairlineInks inks_;
  FadedBlends blends_;
  // The items a paint touches, with the boxes of their runs; those over one
  // rectangle of it, and which of them a preview tile blended with them
  // stands for: kept to reuse their storage.
  std::vector<const Item*> touched_;
  std::vector<QRect> run_boxes_;
  std::vector<const Item*> here_;
  std::vector<std::size_t> under_;
  std::vector<bool> covered_;
  std::vector<PixelCopy> copies_;
  std::unique_ptr<BandHelpers> helpers_;
  bool helpers_made_ = false;

  // Deleted since the last flush, with their styles, and whether a new item
  // put each back; `gone_cursor_` follows an owner that draws in its old order.
  std::vector<Item> gone_;
  std::vector<ItemStyle> gone_styles_;
  std::vector<bool> gone_matched_;
  std::size_t gone_cursor_ = 0;
  // Gone items by place, made only when an item is put back out of order.
  std::vector<std::pair<std::uint64_t, std::size_t>> gone_by_place_;
  // The gone lines, rectangles and texts, made when a new one is not put back.
  std::vector<std::size_t> gone_styled_;
  bool gone_styled_made_ = false;
  // New items that matched no gone one since the gone ones last changed.
  int misses_ = 0;
  std::vector<QRect> damage_;
  bool damage_all_ = false;
  bool flush_posted_ = false;
};

}  // namespace brakmoor

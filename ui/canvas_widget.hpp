#pragma once
// A light drawing surface: an ordered list of items (lines, rectangles and
// centred text) painted with Qt's painter over a plain background. Items
// carry up to two tags and can be deleted all at once or by tag.
//
// The surface remembers what it last showed. After the changes of one turn
// of the event loop it compares its items with those, tag by tag, and asks
// Qt to repaint only the areas of the items that came, went or changed, so
// an owner may delete everything and draw it anew: what it puts back as it
// was costs no paint. Owners that keep items of several layers give each
// layer a tag of its own, the bottom layer's tag made first: `replace_tagged`
// keeps the items in that order.
//
// Items lie in the drawing's own pixels; the widget shows the drawing from
// its origin on (a zoomed room scrolled), and reports pointer positions in
// the drawing's pixels too, so hit tests never see the scrolling.
//
// The rulers and the room selector are such surfaces, and the room canvas
// builds on one. The widget reports pointer and size changes as signals.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

  enum class ItemKind : std::uint8_t { line, rect, text };

  struct ItemStyle {
    QPen pen;
    QBrush brush;
    QFont font;
    QString text;
    bool operator==(const ItemStyle&) const = default;
  };

  struct Item {
    ItemKind kind = ItemKind::line;
    Tags tags{NO_TAG, NO_TAG};
    QPointF p1;  // line, rect: first corner; text: centre
    QPointF p2;  // line, rect: second corner
    ItemStyle style;
    bool operator==(const Item&) const = default;
  };

  // Items to hand to `replace_tagged`.
  static Item line_item(QPointF from, QPointF to, const QPen& pen);
  // A rectangle between two corners: outlined with `pen` (Qt::NoPen for none),
  // filled with `brush` (Qt::NoBrush for none).
  static Item rect_item(QPointF corner1, QPointF corner2, const QPen& pen,
                        const QBrush& brush = Qt::NoBrush);

  explicit CanvasWidget(const QColor& background, QWidget* parent = nullptr);
  ~CanvasWidget() override;

  // The tag of a name; the same name always gives the same tag.
  Tag tag(std::string_view name);
  // The name of a tag, or "" for NO_TAG and unknown tags.
  std::string_view tag_name(Tag tag) const;

  void add_line(QPointF from, QPointF to, const QPen& pen, Tags tags = {NO_TAG, NO_TAG});
  void add_rect(QPointF corner1, QPointF corner2, const QPen& pen, const QBrush& brush,
                Tags tags = {NO_TAG, NO_TAG});
  // Text centred on a point.
  void add_text(QPointF centre, const QString& text, const QFont& font, const QColor& colour,
                Tags tags = {NO_TAG, NO_TAG});

  void delete_all();
  void delete_tag(Tag tag);
  // The items of `tag` become `items` (tagged with it), placed after the
  // items of the tags made before it and before those made after it.
  void replace_tagged(Tag tag, std::vector<Item> items);

  const std::vector<Item>& items() const { return items_; }
  const ItemStyle& style_of(const Item& item) const { return item.style; }
  bool has_tag(const Item& item, std::string_view name) const;
  // The items carrying the tag, in drawing order.
  std::vector<const Item*> items_tagged(std::string_view name) const;

  QColor background() const { return background_; }

  // The point of the drawing at the widget's top-left pixel; (0, 0) unless scrolled.
  QPoint origin() const { return origin_; }
  void set_origin(QPoint origin);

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

  // Paints one rectangle of a paint event, the painter clipped to it: the
  // background, then the items. A surface with layers of its own paints
  // them here around `paint_items`.
  virtual void paint_area(QPainter& painter, const QRect& area);
  // Paints the items `first` to `last` (places in `items()`) that reach into `area`.
  void paint_items(QPainter& painter, const QRect& area, std::size_t first, std::size_t last) const;
  // Asks for a comparison with what is shown at the end of this turn of the
  // event loop; `damage_layers` then adds the surface's own changes.
  void schedule_flush();
  virtual void damage_layers(std::vector<QRect>& /*damage*/) {}
  // Paints everything anew at the end of this turn of the event loop.
  void damage_everything();

 private:
  // Compares the items with those shown and asks Qt to repaint what differs.
  void flush_damage();

  QColor background_;
  QPoint origin_;
  std::vector<Item> items_;
  std::vector<Item> shown_;  // the items as the last flush left them
  std::vector<std::string> tag_names_;
  bool flush_posted_ = false;
  bool damage_all_ = false;
};

}  // namespace brakmoor

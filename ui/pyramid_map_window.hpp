#pragma once
// The pyramid map: a window with every room drawn small in the room
// selector's layout, each with its number, following the document. After an
// edit only the rooms whose drawing changed are drawn again: the edited rooms
// and the rooms that copy them. The current room is outlined gold, rooms
// with problems as the selector outlines them, and the map keeps a margin
// inside the window. A click on a room goes to it; a screen reader reads
// the rooms as the items of a list.

#include <QCoreApplication>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "model/document.hpp"
#include "rules/selector_rules.hpp"
#include "render/pixel_image.hpp"
#include "render/scaled_tiles.hpp"

namespace brakmoor {

class PyramidMapWindow {
  Q_DECLARE_TR_FUNCTIONS(PyramidMapWindow)

 public:
  // The tile width the map draws rooms at: a room is 80 x 50 pixels, the
  // whole map 1592 x 590, so that it fits a common screen at its own size
  // with its numbers sharp.
  static constexpr int MAP_TILE_WIDTH = 2;

  // The map's margin inside its window, in the window's pixels.
  static constexpr int MARGIN = 8;

  // `go_to` runs for a click on a room; `mark_of` tells which rooms have
  // errors or warnings; the window is a child window of `parent`.
  PyramidMapWindow(const Document& document, QWidget* parent, std::function<void(int room)> go_to,
                   std::function<RoomMark(int room)> mark_of = {});
  ~PyramidMapWindow();
  PyramidMapWindow(const PyramidMapWindow&) = delete;
  PyramidMapWindow& operator=(const PyramidMapWindow&) = delete;

  QWidget* window() const { return window_.data(); }
  // Gives each room to screen readers as an item of a list, as the room
  // selector gives its squares, with `bytes_of` its bytes.
  void describe_rooms_with(std::function<int(int room)> bytes_of);
  // Shows the window, drawn up to date, and raises it.
  void show();
  // The map's rooms at another view level: all drawn again.
  void set_view_level(int level);
  const PixelImage& picture() const { return picture_; }
  // The rooms drawn by the last update, for the window's tests.
  const std::vector<int>& last_drawn() const { return last_drawn_; }
  // The room under a point of the window, or none.
  std::optional<int> room_at(QPoint position) const;
  // Where a room stands in the window.
  QRect room_rect(int room) const;
  // The outlines drawn over the map: the current room and the marked rooms.
  struct Outline {
    int room;
    QColor colour;
  };
  std::vector<Outline> outlines() const;

 private:
  // Draws again the rooms a change of the document touched (all of them when
  // the window is shown next, while it is hidden).
  void follow(const DocumentChange& change);
  void draw_all();
  void draw(const std::vector<int>& rooms);

  const Document& document_;
  std::function<void(int)> go_to_;
  std::function<RoomMark(int)> mark_of_;
  QPointer<QWidget> window_;
  ScaledTiles tiles_;
  PixelImage picture_;
  int view_level_ = 1;
  bool stale_ = true;  // changes went by while the window was hidden
  std::vector<int> last_drawn_;
  Subscription subscription_;
};

}  // namespace brakmoor

#include "ui/tool.hpp"

#include "ui/canvas_widget.hpp"
#include "ui/room_view.hpp"

namespace brakmoor {

void Tool::activate() {
  host_.view.clear_preview();
  host_.view.show_cell_outline(std::nullopt);
}

QString Tool::shown_name_with_size(const RoomObject& shape) const {
  //: A tool's name and the size of the shape in hand, in cells.
  return tr("%1: %2").arg(shown_name(), QString::fromStdString(size_text(shape)));
}

void NoTool::press(QPoint, bool) { host_.document.select(std::nullopt); }

QPen preview_pen(std::string_view colour) {
  QPen pen(colour_of(colour), 1);
  pen.setDashPattern({PREVIEW_DASH_ON, PREVIEW_DASH_OFF});
  return pen;
}

}  // namespace brakmoor

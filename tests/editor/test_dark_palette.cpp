// Under a dark palette, at start or switched to while the editor runs, every
// widget that draws its own colours stays readable: its text (or its
// squares and numbers) stands out from its ground as clearly as under the
// light palette.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <map>

#include "editor_fixture.hpp"
#include "ui/field_editor_panel.hpp"
#include "ui/pyramid_map_window.hpp"
#include "ui/status_text.hpp"

namespace brakmoor::testing {
namespace {

// Fusion with dark colours, as desktops give it.
QPalette dark_palette() {
  QPalette dark;
  const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xf0, 0xf0, 0xf0),
      grey(0x80, 0x80, 0x80);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, window);
    dark.setColor(group, QPalette::WindowText, text);
    dark.setColor(group, QPalette::Base, base);
    dark.setColor(group, QPalette::AlternateBase, window);
    dark.setColor(group, QPalette::Text, text);
    dark.setColor(group, QPalette::Button, window);
    dark.setColor(group, QPalette::ButtonText, text);
    dark.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(group, QPalette::HighlightedText, Qt::white);
    dark.setColor(group, QPalette::ToolTipBase, window);
    dark.setColor(group, QPalette::ToolTipText, text);
  }
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    dark.setColor(QPalette::Disabled, role, dark.color(QPalette::Active, role));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(QPalette::Disabled, role, grey);
  return dark;
}

double luminance(QRgb pixel) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
         0.0722 * channel(qBlue(pixel));
}

// The contrast of the widget's most different colour against its ground (its
// most common colour), as WCAG counts it: 1 for a blank widget, 21 for black
// on white.
double contrast_in(QWidget* widget) {
  const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  if (counts.empty()) return 1;
  const QRgb ground = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                        return a.second < b.second;
                      })->first;
  const double ground_light = luminance(ground);
  double best = 1;
  for (const auto& [pixel, count] : counts) {
    const double light = luminance(pixel);
    best = std::max(
        best, (std::max(light, ground_light) + 0.05) / (std::min(light, ground_light) + 0.05));
  }
  return best;
}

class DarkPalette : public EditorTest {
 protected:
  ~DarkPalette() override { QApplication::setPalette(light_); }

  // A room with a hidden level's line and a rope, whose kept width the field
  // editor greys; the rope selected, the pyramid map open.
  void show_everything() {
    add_objects({RoomObject::dragged("rect", "wall", 0, 5, 40, 2), RoomObject::special("level", 2),
                 RoomObject::dragged("vline", "rope", 5, 3, 4, 8)});
    ed().object_listbox()->setCurrentRow(2);
    ed().show_pyramid_map();
    QApplication::processEvents();
  }

  void expect_readable(const char* palette) {
    FieldEditorPanel* fields = ed().field_editor();
    const struct {
      const char* what;
      QWidget* widget;
    } widgets[] = {
        {"column numbers", ed().coords_top_canvas()},
        {"row numbers", ed().coords_left_canvas()},
        {"room selector", ed().pyramid_canvas()},
        {"pyramid map", ed().pyramid_map()->window()},
        {"object list", ed().object_listbox()->viewport()},
        {"field editor's command", fields->script_line()},
        {"field editor's bytes", fields->bytes_line()},
        {"field editor's kept width", fields->spin_box(Field::w)},
        {"field editor's title", fields->widget()->findChild<StatusText*>("field_editor_title")},
        {"status bar's cell", ed().coords_label()},
        {"status bar's message", ed().message_label()},
        {"status bar's sizes", ed().room_check_label()},
    };
    for (const auto& w : widgets) {
      ASSERT_NE(w.widget, nullptr) << w.what;
      EXPECT_GE(contrast_in(w.widget), 3.0) << w.what << " under the " << palette << " palette";
    }
  }

  const QPalette light_ = QApplication::palette();
};

TEST_F(DarkPalette, EveryPaintedWidgetStaysReadable) {
  show_everything();
  expect_readable("light");

  // The desktop turns dark while the editor runs.
  QApplication::setPalette(dark_palette());
  QApplication::processEvents();
  expect_readable("dark (switched to)");
  // The field editor's lines take the new colours, none of the light ones.
  FieldEditorPanel* fields = ed().field_editor();
  EXPECT_EQ(fields->script_line()->palette().color(QPalette::Text),
            dark_palette().color(QPalette::Text));
  // The kept width's grey lies between the dark palette's text and ground.
  const QColor grey = fields->spin_box(Field::w)->palette().color(QPalette::Active, QPalette::Text);
  EXPECT_GT(grey.lightness(), dark_palette().color(QPalette::Base).lightness());
  EXPECT_LT(grey.lightness(), dark_palette().color(QPalette::Text).lightness());

  // A start with the dark palette already set.
  restart_editor();
  show_everything();
  expect_readable("dark (at start)");
}

}  // namespace
}  // namespace brakmoor::testing

/*
 * Draws one line of text from a cached layout: construction, a new text and a font change refresh
 * it through prepare(), while painting and the size hints read the result.
 */
#include "ui/status_text.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace brakmoor {

StatusText::StatusText(QWidget* parent, Qt::Alignment alignment)
    : QWidget(parent), alignment_(alignment) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  shown_.setTextFormat(Qt::PlainText);
  prepare();
}

void StatusText::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  if (prepare()) updateGeometry();
  update();
}

bool StatusText::prepare() {
  shown_.setText(text_);
  shown_.prepare(QTransform(), font());
  // Rounded up, so that a layout 40.2 pixels wide asks for 41 and keeps its last fraction.
  const int width = static_cast<int>(std::ceil(shown_.size().width()));
  const bool changed = width != width_;
  width_ = width;
  return changed;
}

QSize StatusText::sizeHint() const { return {width_, fontMetrics().height()}; }

QSize StatusText::minimumSizeHint() const { return {1, fontMetrics().height()}; }

void StatusText::paintEvent(QPaintEvent*) {
  if (text_.isEmpty()) return;
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::WindowText));
  // Goes negative for a wider text: 50 - 80 = -30 leaves the first 30 pixels outside.
  const int x = (alignment_ & Qt::AlignRight) ? width() - width_ : 0;
  const double y = (height() - shown_.size().height()) / 2.0;
  painter.drawStaticText(QPointF(x, y), shown_);
}

void StatusText::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    // The result is ignored because a new font can change the height at an equal width.
    prepare();
    updateGeometry();
  }
}

}  // namespace brakmoor

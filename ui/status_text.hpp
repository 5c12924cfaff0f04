#pragma once
// A line of text in the status bar. The room's counters change at every
// edit and the pointer's cell at every motion, while their width seldom
// does: the text is laid out once when it changes, and the window is laid
// out again only when its width changes. A text wider than its place is cut,
// at the right end, or at the left for a right-aligned text.

#include <QStaticText>
#include <QString>
#include <QWidget>

namespace brakmoor {

class StatusText : public QWidget {
 public:
  explicit StatusText(QWidget* parent = nullptr, Qt::Alignment alignment = Qt::AlignLeft);

  QString text() const { return text_; }
  void setText(const QString& text);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Lays the text out for the current font; says whether its width changed.
  bool prepare();

  QString text_;
  QStaticText shown_;
  int width_ = 0;
  Qt::Alignment alignment_;
};

}  // namespace brakmoor

// The help window: a modal window with the help text, read-only.

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QTextEdit>

#include "app/help_text.hpp"
#include "app/tile_map_editor.hpp"

namespace brakmoor {

void TileMapEditor::show_faq() {
  QDialog window(&root_);
  window.setWindowTitle(QStringLiteral("FAQ"));
  window.resize(600, 450);
  auto* frame = new QHBoxLayout(&window);
  frame->setContentsMargins(10, 10, 10, 10);

  auto* text = new QTextEdit(&window);
  text->setObjectName("faq_text");
  text->setFont(QFont(QStringLiteral("Arial"), 10));
  text->setLineWrapMode(QTextEdit::WidgetWidth);
  text->setWordWrapMode(QTextOption::WordWrap);
  text->setFrameShape(QFrame::NoFrame);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setPlainText(QString::fromUtf8(faq_text().data(), static_cast<qsizetype>(faq_text().size())));
  text->setReadOnly(true);
  frame->addWidget(text);

  // Modal: the main window takes no input until the help window is closed.
  window.setModal(true);
  window.exec();
}

}  // namespace brakmoor

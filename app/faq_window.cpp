// The help windows: modal windows with the help text or the keyboard
// shortcuts, read-only.

#include <QDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMainWindow>
#include <QTextEdit>

#include "app/help_text.hpp"
#include "app/tile_map_editor.hpp"

namespace brakmoor {

namespace {

// A key sequence as the desktop names it in the user's language ("Strg+Z"
// for Ctrl+Z in German): Qt's own words for the keys.
std::string desktop_key_names(std::string_view keys) {
  const QString portable = QString::fromLatin1(keys.data(), static_cast<qsizetype>(keys.size()));
  return QKeySequence(portable, QKeySequence::PortableText)
      .toString(QKeySequence::NativeText)
      .toStdString();
}

}  // namespace

void TileMapEditor::show_faq() { show_text_window(tr("FAQ"), faq_html(), "faq_text", true); }

void TileMapEditor::show_keyboard_shortcuts() {
  show_text_window(tr("Keyboard Shortcuts"), keyboard_shortcuts_text(desktop_key_names),
                   "shortcuts_text");
}

void TileMapEditor::show_text_window(const QString& title, const std::string& body,
                                     const char* name, bool html) {
  QDialog window(&root_);
  window.setWindowTitle(title);
  window.resize(600, 450);
  auto* frame = new QHBoxLayout(&window);
  frame->setContentsMargins(10, 10, 10, 10);

  auto* text = new QTextEdit(&window);
  text->setObjectName(QString::fromLatin1(name));
  text->setFont(QFont(QStringLiteral("Arial"), 10));
  text->setLineWrapMode(QTextEdit::WidgetWidth);
  text->setWordWrapMode(QTextOption::WordWrap);
  text->setFrameShape(QFrame::NoFrame);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const QString shown = QString::fromUtf8(body.data(), static_cast<qsizetype>(body.size()));
  if (html)
    text->setHtml(shown);
  else
    text->setPlainText(shown);
  text->setReadOnly(true);
  frame->addWidget(text);

  // Modal: the main window takes no input until the window is closed.
  window.setModal(true);
  window.exec();
}

}  // namespace brakmoor

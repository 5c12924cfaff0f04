// The help window's frame and the Qt timer behind the resize debounce.

#include <QAction>
#include <QDialog>
#include <QLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include "editor_fixture.hpp"

namespace brakmoor::testing {
namespace {

using HelpWindow = EditorTest;

TEST_F(HelpWindow, FaqOpensModalReadOnlyAndReturnsOnceClosed) {
  // Filled in by the zero timer while the window is open and checked only after it has closed. The
  // defaults differ from the expected values, so a part that isn't found shows up as a failed
  // expectation below.
  struct Seen {
    QString title;
    QSize size;
    bool modal = false, read_only = false;
    QString font_family;
    int font_size = 0;
    bool has_text = false;
    bool wraps_words = false, flat = false, scroll_bar = false;
    QMargins padding;
    bool transient = false;  // owned by the main window
    bool headings = false, arrows = false;
  } seen;
  // Looks at the help window while it is open, then closes it.
  QTimer::singleShot(0, [&seen, this] {
    auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (window == nullptr) return;
    seen.title = window->windowTitle();
    seen.size = window->size();
    seen.modal = window->isModal();
    if (auto* text = window->findChild<QTextEdit*>()) {
      seen.read_only = text->isReadOnly();
      seen.font_family = text->font().family();
      seen.font_size = text->font().pointSize();
      seen.has_text = text->toPlainText().startsWith("WELCOME");
      // Headings and the menus' own arrows, no lines of hyphens.
      seen.headings = text->document()->firstBlock().blockFormat().headingLevel() == 3;
      seen.arrows = text->toPlainText().contains(QStringLiteral("File \u25b8 Save Pyramid")) &&
                    !text->toPlainText().contains(QStringLiteral("---")) &&
                    !text->toPlainText().contains(" -> ");
      seen.wraps_words = text->lineWrapMode() == QTextEdit::WidgetWidth &&
                         text->wordWrapMode() == QTextOption::WordWrap;
      seen.flat = text->frameShape() == QFrame::NoFrame;
      seen.scroll_bar = text->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    }
    // Without a layout the margins stay at 0, which fails the comparison with 10 below.
    if (window->layout() != nullptr) seen.padding = window->layout()->contentsMargins();
    seen.transient = window->parentWidget() == &root_;
    // Closing ends the modal loop that trigger() is waiting in; until then the expectations can't
    // run.
    window->close();
  });
  // The zero timer has to be queued before this call, since it fires from the event loop the modal
  // window runs.
  menu_entry({"Help", "FAQ"})->trigger();
  EXPECT_EQ(seen.title, "FAQ");
  EXPECT_EQ(seen.size, QSize(600, 450));
  EXPECT_TRUE(seen.modal);
  EXPECT_TRUE(seen.read_only);
  EXPECT_EQ(seen.font_family, "Arial");
  EXPECT_EQ(seen.font_size, 10);
  EXPECT_TRUE(seen.has_text);
  EXPECT_TRUE(seen.headings);
  EXPECT_TRUE(seen.arrows);
  EXPECT_TRUE(seen.wraps_words);
  EXPECT_TRUE(seen.flat);
  EXPECT_TRUE(seen.scroll_bar);
  EXPECT_EQ(seen.padding, QMargins(10, 10, 10, 10));
  EXPECT_TRUE(seen.transient);
}

TEST(QtOneShotTimerTest, RestartsCancelsAndRunsOnce) {
  test_app();
  QtOneShotTimer timer;
  int runs = 0;
  timer.set_action([&runs] { ++runs; });
  // No events are processed before the cancel, so neither start can run the action; the second one
  // restarts a timer that is already pending.
  timer.start(60'000);
  timer.start(60'000);
  EXPECT_TRUE(timer.pending());
  timer.cancel();
  EXPECT_FALSE(timer.pending());
  timer.cancel();  // cancelling twice is harmless

  // The action set above is still in place after the two cancels.
  timer.start(0);
  // Stops at the first run, or after 100 passes, so a timer that never fires fails the check
  // instead of hanging the test.
  for (int i = 0; i < 100 && runs == 0; ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(timer.pending());
}

}  // namespace
}  // namespace brakmoor::testing

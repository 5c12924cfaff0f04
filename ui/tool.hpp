#pragma once
// A tool of the room canvas: what a left-button press, a motion with the
// button held, the release, Escape, the pointer resting over the room and a
// key do, the pointer's shape, and how the title and the status bar name it.
// The window holds the active tool and hands it the canvas's inputs; each
// family of tools (drag a shape, place by a click, select and move) is a
// class of its own.

#include <QCoreApplication>
#include <QPen>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/document.hpp"
#include "model/object_kinds.hpp"
#include "rules/canvas_tools.hpp"

namespace brakmoor {

class RoomView;

// What the tools work on and the window's ways of changing it.
struct ToolHost {
  Document& document;
  RoomView& view;
  // Puts a new object into the room by the insertion rule.
  std::function<void(RoomObject)> insert;
  // The status bar's message; an empty text clears it.
  std::function<void(const QString&)> say;
  // The keyboard's cell cursor in the room, shared by the drawing tools; none
  // until an arrow key first shows it.
  std::optional<Cell> cursor{};
};

// How the title names a tool: the kind's type and the subtype ("rect",
// "wall"), the Select pointer's name alone, or nothing before a tool is chosen.
struct TitleName {
  std::optional<std::string_view> tool;
  std::string_view subtype;
};

class Tool {
  Q_DECLARE_TR_FUNCTIONS(Tool)

 public:
  explicit Tool(ToolHost& host) : host_(host) {}
  virtual ~Tool() = default;
  Tool(const Tool&) = delete;
  Tool& operator=(const Tool&) = delete;

  // The name the Tools menu gives the tool: "Wall", "Blue Key", "Select";
  // empty before a tool is chosen.
  virtual std::string_view name() const = 0;
  virtual TitleName title_name() const = 0;
  // The kind and subtype of the objects a drawing tool makes; none for the others.
  virtual std::optional<ToolPair> pair() const { return std::nullopt; }
  // Whether the selected object shows its resize handles while the tool is active.
  virtual bool shows_handles() const { return false; }
  // The tool has just been chosen: it shows what it shows at rest.
  virtual void activate();

  // `extend`: Shift or Ctrl held.
  virtual void press(QPoint position, bool extend) = 0;
  // Motion with the left button held.
  virtual void move(QPoint position) = 0;
  virtual void release(QPoint position) = 0;
  // Drops a gesture in progress without a change; false when none was.
  virtual bool cancel() = 0;
  // Whether a press started a gesture that its release has not ended.
  virtual bool gesture_pending() const = 0;
  // The pointer at rest over the canvas (no button held), and leaving it.
  virtual void hover(QPoint) {}
  virtual void leave() {}
  // A key pressed on the focused canvas; false leaves it to the window.
  virtual bool key(int, Qt::KeyboardModifiers) { return false; }
  // The pointer's shape over a canvas pixel.
  virtual Qt::CursorShape cursor_at(QPoint position) const = 0;
  // What the status bar says of the tool.
  virtual QString status_text() const { return shown_name(); }

 protected:
  static QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  // The tool's name in the user's language.
  QString shown_name() const { return QString::fromStdString(shown_kinds_text(name())); }
  // The name with the size of the shape in hand, for the status bar: "Wall: 12 × 4".
  QString shown_name_with_size(const RoomObject& shape) const;
  ToolHost& host_;
};

// Before any tool is chosen: a press drops the selection and makes nothing.
class NoTool final : public Tool {
 public:
  using Tool::Tool;
  std::string_view name() const override { return {}; }
  TitleName title_name() const override { return {}; }
  void press(QPoint, bool) override;
  void move(QPoint) override {}
  void release(QPoint) override {}
  bool cancel() override { return false; }
  bool gesture_pending() const override { return false; }
  Qt::CursorShape cursor_at(QPoint) const override { return Qt::ArrowCursor; }
};

// The pen of the dashed previews: one pixel wide, PREVIEW_DASH_ON pixels
// drawn and PREVIEW_DASH_OFF left out.
QPen preview_pen(std::string_view colour);

}  // namespace brakmoor

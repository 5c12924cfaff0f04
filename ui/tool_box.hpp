#pragma once
// Every tool of the Tools menu, made once from its table (model/object_kinds):
// the Select pointer, then a tool for each choice of each entry, a shape tool
// for a kind that is dragged and a click tool for one that is placed. The
// menu's commands that ask for a number (Copy, Level) are no tools.

#include <memory>
#include <vector>

#include "ui/tool.hpp"

namespace brakmoor {

class ToolBox {
 public:
  explicit ToolBox(ToolHost host);
  ToolBox(const ToolBox&) = delete;
  ToolBox& operator=(const ToolBox&) = delete;

  // The state before the user first chooses a tool.
  Tool& none() { return *none_; }
  Tool& select() { return *tools_.front(); }
  // The tool that makes the pair's objects, or null when no menu entry has it.
  Tool* find(ToolPair pair);
  // What the tools share: among it the keyboard's cell cursor.
  const ToolHost& host() const { return host_; }
  // Every tool, in the menu's order, the Select pointer first.
  const std::vector<std::unique_ptr<Tool>>& tools() const { return tools_; }

 private:
  ToolHost host_;  // the tools keep a reference to it
  std::unique_ptr<Tool> none_;
  std::vector<std::unique_ptr<Tool>> tools_;
};

}  // namespace brakmoor

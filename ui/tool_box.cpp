/*
 * Builds the tools in the order of the menu's table, all on the box's own host, and finds one by
 * its pair.
 */
#include "ui/tool_box.hpp"

#include "model/object_kinds.hpp"
#include "ui/drawing_tool.hpp"
#include "ui/select_tool.hpp"

namespace brakmoor {

ToolBox::ToolBox(ToolHost host) : host_(std::move(host)), none_(std::make_unique<NoTool>(host_)) {
  // Must go in first, since select() returns the front of the list.
  tools_.push_back(std::make_unique<SelectTool>(host_));
  for (const ToolEntry& entry : tool_menu()) {
    for (const ToolChoice& choice : entry.choices) {
      const ToolPair pair{entry.kind, choice.subtype};
      const std::string_view name = tool_name(entry, choice);
      switch (kind_row(entry.kind).tool) {
        case ToolAction::drag:
          tools_.push_back(std::make_unique<ShapeTool>(host_, pair, name));
          break;
        case ToolAction::click:
          tools_.push_back(std::make_unique<PlaceTool>(host_, pair, name));
          break;
        case ToolAction::prompt:
          break;
      }
    }
  }
}

Tool* ToolBox::find(ToolPair pair) {
  // The Select pointer has no pair, and an empty optional never equals a pair, so it is passed
  // over.
  for (const std::unique_ptr<Tool>& tool : tools_)
    if (tool->pair() == pair) return tool.get();
  return nullptr;
}

}  // namespace brakmoor

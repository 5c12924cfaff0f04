// The menu bar: File, View, Tools with its cascades, and Help.

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <string>
#include <vector>

#include "app/tile_map_editor.hpp"
#include "render/tile_catalogue.hpp"

namespace brakmoor {

namespace {

// The Enemies cascade follows this order, not the catalogue's.
constexpr std::string_view ENEMY_MENU_ORDER[] = {"enemy_skull",     "enemy_b_skull",
                                                 "enemy_spider",    "enemy_snake",
                                                 "enemy_skull_f",   "enemy_b_skull_f",
                                                 "enemy_spider_f"};

struct ToolEntry {
  QString label;
  std::string type;
  std::string subtype;
};

// One entry per "item_" tile, in ascending key order, labelled with the tile's name.
std::vector<ToolEntry> item_entries() {
  std::vector<const Tile*> items;
  for (const Tile& tile : TILE_DATA())
    if (tile.key.starts_with("item_")) items.push_back(&tile);
  std::sort(items.begin(), items.end(), [](const Tile* a, const Tile* b) { return a->key < b->key; });
  std::vector<ToolEntry> entries;
  for (const Tile* tile : items)
    entries.push_back({QString::fromStdString(tile->name), "item", tile->key});
  return entries;
}

std::vector<ToolEntry> enemy_entries() {
  std::vector<ToolEntry> entries;
  for (std::string_view key : ENEMY_MENU_ORDER)
    if (const Tile* tile = find_tile(key))
      entries.push_back({QString::fromStdString(tile->name), "enemy", tile->key});
  return entries;
}

}  // namespace

void TileMapEditor::create_menubar() {
  QMenuBar* bar = root_.menuBar();
  QObject* ctx = context_.get();
  auto command = [ctx](QMenu* menu, const QString& label, auto action) {
    QAction* entry = menu->addAction(label);
    QObject::connect(entry, &QAction::triggered, ctx, action);
    return entry;
  };
  auto tool = [&](QMenu* menu, const ToolEntry& e) {
    command(menu, e.label, [this, e] { set_tool(e.type, e.subtype); });
  };

  file_menu_ = bar->addMenu(QStringLiteral("File"));
  file_menu_->setObjectName("file_menu");
  command(file_menu_, "Load Pyramid", [this] { load_maps_from_file(); })
      ->setShortcut(QKeySequence::Open);
  recent_menu_ = file_menu_->addMenu(QStringLiteral("Open Recent"));
  recent_menu_->setObjectName("recent_menu");
  rebuild_recent_menu();
  command(file_menu_, "Save Pyramid", [this] { save_pyramid(); })->setShortcut(QKeySequence::Save);
  command(file_menu_, "Save Pyramid As...", [this] { save_maps_to_file(); })
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  file_menu_->addSeparator();
  command(file_menu_, "Import Original XEX File", [this] { import_original_XEX_file(); });
  export_action_ = command(file_menu_, "Export XEX File", [this] { export_final_XEX_file(); });
  export_action_->setEnabled(false);

  QMenu* edit_menu = bar->addMenu(QStringLiteral("Edit"));
  edit_menu->setObjectName("edit_menu");
  undo_action_ = command(edit_menu, "Undo", [this] { undo(); });
  undo_action_->setShortcut(QKeySequence::Undo);
  redo_action_ = command(edit_menu, "Redo", [this] { redo(); });
  redo_action_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  update_edit_actions();

  QMenu* view_menu = bar->addMenu(QStringLiteral("View"));
  view_menu->setObjectName("view_menu");
  grid_action_ = command(view_menu, "Show Grid", [this] { update_ui_visibility(); });
  grid_action_->setCheckable(true);
  grid_action_->setChecked(false);
  coords_action_ = command(view_menu, "Show Coordinates", [this] { update_ui_visibility(); });
  coords_action_->setCheckable(true);
  coords_action_->setChecked(true);
  side_panel_action_ = command(view_menu, "Show Side Panel", [this](bool shown) { show_side_panel(shown); });
  side_panel_action_->setCheckable(true);
  side_panel_action_->setChecked(true);
  side_panel_action_->setShortcut(Qt::Key_F9);

  QMenu* tools = bar->addMenu(QStringLiteral("Tools"));
  tools->setObjectName("tools_menu");
  tool(tools, {"Space", "rect", "empty"});
  tool(tools, {"Wall", "rect", "wall"});
  tool(tools, {"Space triangle", "triangle", "empty"});
  tool(tools, {"Wall triangle", "triangle", "wall"});
  tool(tools, {"Bricks", "line", "bricks"});
  QMenu* items = tools->addMenu(QStringLiteral("Items"));
  for (const ToolEntry& e : item_entries()) tool(items, e);
  QMenu* enemies = tools->addMenu(QStringLiteral("Enemies"));
  for (const ToolEntry& e : enemy_entries()) tool(enemies, e);
  QMenu* doors = tools->addMenu(QStringLiteral("Doors"));
  tool(doors, {"Red Door", "door", "door_red"});
  tool(doors, {"Blue Door", "door", "door_blue"});
  tool(doors, {"White Door", "door", "door_white"});
  tools->addSeparator();
  tool(tools, {"Rope", "vline", "rope"});
  tool(tools, {"Tube", "vline", "tube"});
  tool(tools, {"Chain", "chain", "chain"});
  tool(tools, {"Ladder", "ladder", "ladder"});
  tool(tools, {"Platform", "hline", "platform"});
  QMenu* treadmill = tools->addMenu(QStringLiteral("Treadmill"));
  tool(treadmill, {"Left", "hline", "treadmill_left"});
  tool(treadmill, {"Right", "hline", "treadmill_right"});
  tool(tools, {"Fire", "rect", "fire"});
  tools->addSeparator();
  command(tools, "Copy", [this] { add_special_command("copy"); });
  command(tools, "Mirrored Copy", [this] { add_special_command("copy_m"); });
  command(tools, "Level", [this] { add_special_command("level"); });

  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  help->setObjectName("help_menu");
  command(help, "FAQ", [this] { show_faq(); })->setShortcut(Qt::Key_F1);
}

void TileMapEditor::update_edit_actions() {
  // "Undo Delete wall 1 6 40 2": the entries name the step they take back or do again.
  const auto entry_text = [](const char* verb, const std::string& label) {
    QString text = QString::fromLatin1(verb);
    if (!label.empty()) text += ' ' + QString::fromStdString(label);
    return text;
  };
  undo_action_->setText(entry_text("Undo", document_.undo_label()));
  undo_action_->setEnabled(document_.can_undo());
  redo_action_->setText(entry_text("Redo", document_.redo_label()));
  redo_action_->setEnabled(document_.can_redo());
}

}  // namespace brakmoor

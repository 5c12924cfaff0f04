// The menu bar: File, View, Tools with its cascades, and Help.

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <string_view>

#include "app/tile_map_editor.hpp"
#include "ui/history_panel.hpp"
#include "model/object_kinds.hpp"
#include "rules/mnemonics.hpp"
#include "ui/problems_panel.hpp"
#include "ui/room_view.hpp"
#include "ui/tool_box.hpp"
#include "ui/tool_palette.hpp"

namespace brakmoor {

// Fills the menu bar from left to right and keeps in members the actions that are needed again
// later. The view, the two docked panels, the palette and the tools must exist before the call, as
// their state and actions are read here. It is meant to run once: a second call would add every
// menu again. The Tools part fills the menu and the palette in one pass, so both show the same
// entries in the same order.
void TileMapEditor::create_menubar() {
  QMenuBar* bar = root_.menuBar();
  // The receiver of the connections made here: Qt drops them when this object is destroyed, so the
  // lambdas, which hold `this`, are not run after that.
  QObject* ctx = context_.get();
  // Returns the new action so that a caller can chain a shortcut or keep it. The handler may take
  // the checked state that triggered() sends, or leave it out.
  auto command = [ctx](QMenu* menu, const QString& label, auto action) {
    QAction* entry = menu->addAction(label);
    QObject::connect(entry, &QAction::triggered, ctx, action);
    return entry;
  };
  const auto text = [](std::string_view label) {
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
  };

  file_menu_ = bar->addMenu(tr("&File"));
  file_menu_->setObjectName("file_menu");
  command(file_menu_, tr("&New"), [this] {
    new_pyramid();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  command(file_menu_, tr("&Load Pyramid"), [this] {
    load_maps_from_file();
  })->setShortcut(QKeySequence::Open);
  recent_menu_ = file_menu_->addMenu(tr("Open &Recent"));
  recent_menu_->setObjectName("recent_menu");
  // Filled once now as well, since the signal below comes just when the File menu opens.
  rebuild_recent_menu();
  // Built again each time the File menu opens, so that it shows the files as they are now.
  QObject::connect(file_menu_, &QMenu::aboutToShow, ctx, [this] { rebuild_recent_menu(); });
  command(file_menu_, tr("&Save Pyramid"), [this] {
    save_pyramid();
  })->setShortcut(QKeySequence::Save);
  command(file_menu_, tr("Save Pyramid &As..."), [this] {
    save_maps_to_file();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  file_menu_->addSeparator();
  command(file_menu_, tr("Open &Game File..."), [this] { open_game_file(); });
  command(file_menu_, tr("&Import Original XEX File"), [this] { import_original_XEX_file(); });
  export_action_ = command(file_menu_, tr("&Export XEX File"), [this] { export_final_XEX_file(); });
  export_action_->setEnabled(false);
  // Always enabled: without an original game or an emulator command it says what is missing.
  command(file_menu_, tr("Export and R&un"), [this] { export_and_run(); })->setShortcut(Qt::Key_F5);
  file_menu_->addSeparator();
  QMenu* picture_menu = file_menu_->addMenu(tr("Export &Picture"));
  picture_menu->setObjectName("picture_menu");
  command(picture_menu, tr("&Current Room..."), [this] { export_room_picture(); });
  command(picture_menu, tr("&Whole Pyramid..."), [this] { export_pyramid_picture(); });
  file_menu_->addSeparator();
  // Closing the window asks about unsaved changes.
  command(file_menu_, tr("&Quit"), [this] {
    root_.close();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

  QMenu* edit_menu = bar->addMenu(tr("&Edit"));
  edit_menu->setObjectName("edit_menu");
  undo_action_ = command(edit_menu, tr("&Undo"), [this] { undo(); });
  undo_action_->setShortcut(QKeySequence::Undo);
  redo_action_ = command(edit_menu, tr("&Redo"), [this] { redo(); });
  // Both keys are set by hand, because the standard Redo sequence differs between platforms and
  // the shortcut list names these two.
  redo_action_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit_menu->addSeparator();
  command(edit_menu, tr("Cu&t"), [this] { cut(); })->setShortcut(QKeySequence::Cut);
  command(edit_menu, tr("&Copy"), [this] { copy(); })->setShortcut(QKeySequence::Copy);
  command(edit_menu, tr("&Paste"), [this] { paste(); })->setShortcut(QKeySequence::Paste);
  command(edit_menu, tr("&Duplicate"), [this] {
    duplicate();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  command(edit_menu, tr("De&lete"), [this] { delete_object(); })->setShortcut(QKeySequence::Delete);
  command(edit_menu, tr("Select &All"), [this] {
    select_all();
  })->setShortcut(QKeySequence::SelectAll);
  edit_menu->addSeparator();
  command(edit_menu, tr("Pr&eferences..."), [this] { show_preferences(); });
  // Has to follow the making of both the undo and the redo action, whose texts and enabled states
  // it sets.
  update_edit_actions();

  QMenu* view_menu = bar->addMenu(tr("&View"));
  view_menu->setObjectName("view_menu");
  // The handler hangs on triggered(), which setChecked() does not send, so setting the first state
  // of this and the other checked entries below runs no handler while the menus are still being
  // built.
  grid_action_ = command(view_menu, tr("Show &Grid"), [this] { update_ui_visibility(); });
  grid_action_->setCheckable(true);
  grid_action_->setChecked(false);
  coords_action_ = command(view_menu, tr("Show &Coordinates"), [this] { update_ui_visibility(); });
  coords_action_->setCheckable(true);
  coords_action_->setChecked(true);
  side_panel_action_ =
      command(view_menu, tr("Show &Side Panel"), [this](bool shown) { show_side_panel(shown); });
  side_panel_action_->setCheckable(true);
  side_panel_action_->setChecked(true);
  side_panel_action_->setShortcut(Qt::Key_F9);
  dim_action_ = command(view_menu, tr("Show &Other Levels Dimmed"),
                        [this](bool shown) { show_other_levels_dimmed(shown); });
  dim_action_->setCheckable(true);
  dim_action_->setChecked(false);
  dim_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
  edges_action_ =
      command(view_menu, tr("Show &Neighbour Edges"), [this] { update_ui_visibility(); });
  edges_action_->setCheckable(true);
  // On from the start where the screen has room for them.
  edges_action_->setChecked(view_->options().neighbour_edges);
  view_menu->addSeparator();
  // Ctrl+= is there for keyboards that have plus as the shifted equals key: zooming in then needs
  // no Shift.
  command(view_menu, tr("Zoom &In"), [this] {
    view_->zoom_by(1);
  })->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  command(view_menu, tr("Zoom O&ut"), [this] {
    view_->zoom_by(-1);
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  command(view_menu, tr("&Fit Room to Window"), [this] {
    view_->fit_room();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  view_menu->addSeparator();
  // The dock's own action follows its visibility, also when the panel is closed by its title bar,
  // so it needs a text and a key here but no handler. The history panel below works the same way.
  QAction* problems = problems_->dock()->toggleViewAction();
  problems->setText(tr("&Problems"));
  problems->setShortcut(Qt::Key_F8);
  view_menu->addAction(problems);
  QAction* history = history_->dock()->toggleViewAction();
  history->setText(tr("&History"));
  history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  view_menu->addAction(history);
  command(view_menu, tr("Pyramid &Map"), [this] {
    show_pyramid_map();
  })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  QMenu* go_menu = view_menu->addMenu(tr("Go to &Room"));
  go_menu->setObjectName("go_menu");
  // The arguments are steps across and down: left is -1, 0 and, as rows count downwards, above is
  // 0, -1.
  command(go_menu, tr("&Left"), [this] {
    go_to_neighbour(-1, 0);
  })->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
  command(go_menu, tr("&Right"), [this] {
    go_to_neighbour(1, 0);
  })->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
  command(go_menu, tr("&Above"), [this] {
    go_to_neighbour(0, -1);
  })->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
  command(go_menu, tr("&Below"), [this] {
    go_to_neighbour(0, 1);
  })->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));

  // The tools are one group of checked actions, shared by the menu and the palette.
  QAction* palette_entry = palette_->toggleViewAction();
  palette_entry->setText(tr("&Tools"));
  view_menu->addAction(palette_entry);

  QMenu* tools = bar->addMenu(tr("&Tools"));
  tools->setObjectName("tools_menu");
  // An action group is exclusive unless told otherwise, so checking one tool unchecks the one
  // before. As a child of the context object, it is deleted with it.
  tool_group_ = new QActionGroup(ctx);
  // A tool's name in the user's language, with an Alt letter no other entry
  // of its menu has.
  const auto labelled = [](std::string_view name, char preferred, std::string& letters) {
    return QString::fromStdString(with_mnemonic(shown_kinds_text(name), preferred, letters));
  };
  // The Alt letters used so far in the Tools menu itself, cascade titles included. It must live
  // across the whole loop, or two entries could be given the same letter.
  std::string taken;
  const auto tool_entry = [&](QMenu* menu, std::string& letters, Tool& tool, std::string_view label,
                              std::string_view key) {
    // The first character of the tool's key is the preferred Alt letter, so a tool with the key
    // "W" asks for W; 0 stands for no preference.
    QAction* action = menu->addAction(labelled(label, key.empty() ? 0 : key[0], letters));
    action->setCheckable(true);
    tool_group_->addAction(action);
    action->setIcon(tool_icon(tool));
    QString tip = QString::fromStdString(shown_kinds_text(tool.name()));
    if (!key.empty()) {
      action->setShortcut(QKeySequence(text(key)));
      tip += QStringLiteral(" (%1)").arg(text(key));
    }
    action->setToolTip(tip);
    // The lambda refers to the tool and the map below uses its address as key, so the tools must
    // stay where they are in memory for as long as these actions can be used.
    QObject::connect(action, &QAction::triggered, ctx, [this, &tool] { choose_tool(tool); });
    tool_actions_[&tool] = action;
    palette_->add_button(action);
  };
  tool_entry(tools, taken, tools_->select(), SELECT_TOOL_LABEL, SELECT_TOOL_KEY);
  tools->addSeparator();
  palette_->addSeparator();
  for (const ToolEntry& entry : tool_menu()) {
    if (entry.separator_before) {
      tools->addSeparator();
      palette_->addSeparator();
    }
    // Starts empty for each entry, because Alt letters have to differ just within one open menu.
    // The cascade's title takes its letter from the Tools menu's set, its choices from this one;
    // an entry without a cascade puts its choices straight into the Tools menu and shares that
    // menu's set.
    std::string cascade_letters;
    QMenu* menu = tools;
    if (entry.cascade()) menu = tools->addMenu(labelled(entry.label, 0, taken));
    std::string& letters = entry.cascade() ? cascade_letters : taken;
    for (const ToolChoice& choice : entry.choices) {
      const ToolPair pair{entry.kind, choice.subtype};
      // A null result means that no tool exists for this kind and subtype, and the choice becomes
      // a plain command instead.
      if (Tool* tool = tools_->find(pair)) {
        tool_entry(menu, letters, *tool, choice.label, entry.key);
      } else {
        // A command that asks for its number: the same entry in the menu and the palette.
        QAction* action = command(menu, labelled(choice.label, 0, letters),
                                  [this, pair] { add_special_command(std::string(pair.subtype)); });
        action->setIcon(command_icon(pair.subtype));
        action->setToolTip(QString::fromStdString(shown_kinds_text(choice.label)));
        palette_->add_button(action);
      }
    }
  }

  QMenu* help = bar->addMenu(tr("&Help"));
  help->setObjectName("help_menu");
  command(help, tr("&FAQ"), [this] { show_faq(); })->setShortcut(Qt::Key_F1);
  command(help, tr("&Keyboard Shortcuts"), [this] { show_keyboard_shortcuts(); });
}

// Reads the document's state at the moment of the call and connects to nothing, so it has to be
// called again after a change to what can be undone or redone.
void TileMapEditor::update_edit_actions() {
  // "Undo Delete wall 1 6 40 2": the entries name the step they take back or
  // do again; an & of the step's name is no Alt letter.
  const auto entry_text = [](const QString& plain, const QString& named, const std::string& label) {
    if (label.empty()) return plain;
    // Qt shows a doubled ampersand as one: a step called "A & B" gives "&Undo A && B", shown as
    // "Undo A & B". Just the label is changed, so the U keeps its Alt letter.
    return named.arg(QString::fromStdString(label).replace('&', QStringLiteral("&&")));
  };
  undo_action_->setText(entry_text(tr("&Undo"), tr("&Undo %1"), document_.undo_label()));
  // Disabling the action also stops its shortcut, so the key does nothing while there is no step
  // to take back.
  undo_action_->setEnabled(document_.can_undo());
  redo_action_->setText(entry_text(tr("&Redo"), tr("&Redo %1"), document_.redo_label()));
  redo_action_->setEnabled(document_.can_redo());
}

}  // namespace brakmoor

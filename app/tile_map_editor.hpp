#pragma once
// The editor: the main window and its handlers, as thin fronts over the
// editing document. Each handler works out an edit and applies it to the
// document; the room view, the object list, the room selector, the status bar
// and the title each follow the document's change notice in one place.

#include <QCoreApplication>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/dialogs.hpp"
#include "app/start_files.hpp"
#include "export/decoder.hpp"
#include "model/constants.hpp"
#include "model/document.hpp"
#include "model/file_io.hpp"
#include "images/tile_images.hpp"
#include "render/pixel_image.hpp"
#include "ui/object_list_panel.hpp"
#include "ui/one_shot_timer.hpp"
#include "rules/canvas_tools.hpp"
#include "rules/room_edits.hpp"
#include "ui/status_text.hpp"

class QAction;
class QActionGroup;
class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QObject;
class QSettings;

namespace brakmoor {

class CanvasWidget;
class RoomCanvas;
class EventHook;
class FieldEditorPanel;
class LiveCheck;
class ProblemsPanel;
class HistoryPanel;
class PyramidMapWindow;
class RecoveryStore;
class RecoveryWriter;
class RoomSelector;
class RoomView;
class Tool;
class ToolBox;
class ToolPalette;

// What the editor asks of its surroundings; tests replace them.
struct EditorServices {
  std::unique_ptr<Dialogs> dialogs;              // QtDialogs when null
  std::unique_ptr<OneShotTimer> resize_timer;    // QtOneShotTimer when null
  std::unique_ptr<OneShotTimer> recovery_timer;  // QtOneShotTimer when null
  // The settings file (recent files, last folders); the user's standard
  // settings location when empty.
  QString settings_file;
  // Where unsaved changes are kept against a crash; the user's data folder when empty.
  std::filesystem::path recovery_folder;
  // Where Export and Run writes the game file it runs; the user's cache
  // folder when empty.
  QString cache_folder;
  // Where Export and Run looks for atari800 when no emulator command is
  // set; the folders of PATH when empty.
  QStringList emulator_folders;
};

class TileMapEditor {
  Q_DECLARE_TR_FUNCTIONS(TileMapEditor)

 public:
  // Runs the start-up sequence: title, maximised window, state, layout,
  // menus and wiring, tile images, room 0, view options; then offers to
  // restore the changes a crashed session left.
  explicit TileMapEditor(QMainWindow& root, EditorServices services = {});
  ~TileMapEditor();
  TileMapEditor(const TileMapEditor&) = delete;
  TileMapEditor& operator=(const TileMapEditor&) = delete;

  // --- Tools and title ---
  // Makes the tool the active one: drops the gesture in progress, shows or
  // hides the resize handles, sets the title.
  void choose_tool(Tool& tool);
  // The Tools menu's tool that makes the pair's objects (none: no change).
  void set_tool(ToolPair pair);
  // The Select pointer: clicks select, drags move and resize (SelectTool).
  void set_select_tool();
  const Tool& tool() const { return *tool_; }
  ToolBox& tools() { return *tools_; }
  void update_title();

  // --- Room view ---
  void render_and_draw();
  // Places or removes the rulers as View ▸ Show Coordinates says, then redraws.
  void update_ui_visibility();
  void on_resize();
  void perform_resize();
  void generate_all_tile_images();

  // --- Canvas gestures ---
  // `extend`: Shift or Ctrl held, which adds to the selection in Select mode.
  void on_canvas_press(QPoint position, bool extend = false);
  void on_canvas_drag(QPoint position);
  void on_canvas_release(QPoint position);
  void on_mouse_hover(QPoint position);
  void on_mouse_leave();
  // Escape or the right button: drops a drag in progress without a change.
  // False when no drag was in progress.
  bool cancel_gesture();
  // The tool's status in the status bar.
  void show_tool_status();
  // A key on the focused canvas: the tool's, or else the arrow keys nudge.
  void on_canvas_key(int key, Qt::KeyboardModifiers modifiers);
  // The selected objects one cell that way.
  void nudge(int columns, int rows);

  // --- Object list and room commands ---
  // Drops the selection. Returns the stop signal: true, the input has been handled.
  bool deselect_object();
  void on_level_view_change();
  void load_room(int room);
  // Empties the current room after a yes/no confirmation whose default is No.
  void clear_room();
  void delete_object();
  // Swaps the selected object with its neighbour: -1 up, +1 down.
  void move_object(int direction);
  void add_special_command(const std::string& subtype);
  // The insertion rule: after the selected row, or at the end; the new
  // object is selected. One undoable step.
  void insert_object(RoomObject object);

  // --- Edit menu ---
  void undo();
  void redo();
  // The selected objects to the clipboard as the pyramid file's JSON for
  // objects (Cut also deletes them, as one step); Paste inserts the
  // clipboard's objects by the insertion rule; Duplicate does both at once.
  void cut();
  void copy();
  void paste();
  void duplicate();
  void select_all();

  // --- Room selector ---
  void draw_pyramid_selector();
  void on_pyramid_click(QPoint position);
  // Drops the selection and makes the room current (unless it is already).
  void go_to_room(int room);
  // The room beside (-1 left, +1 right), above (-1) or below (+1) the current
  // one as the selector lays them out; where there is none the status bar says so.
  void go_to_neighbour(int columns, int rows);

  // --- Problems and the pyramid map ---
  // The check of the whole pyramid, kept up to date with every change.
  const LiveCheck& live_check() const { return *check_; }
  ProblemsPanel* problems_panel() const { return problems_.get(); }
  HistoryPanel* history_panel() const { return history_.get(); }
  // Goes to the room and selects the object: an activated problem.
  void go_to_object(int room, std::size_t object);
  // View ▸ Pyramid Map: opens the map window (made on first use) and raises it.
  void show_pyramid_map();
  // The map window, or null before it was first opened.
  PyramidMapWindow* pyramid_map() const { return map_.get(); }
  // View ▸ Show Other Levels Dimmed.
  void show_other_levels_dimmed(bool shown);

  // --- File menu and help ---
  // File ▸ New: asks to save unsaved changes, then an empty pyramid, room 0.
  void new_pyramid();
  // Load Pyramid: asks to save unsaved changes, then replaces the pyramid
  // from a chosen file; a refused file leaves everything as it was.
  void load_maps_from_file();
  // Opens a pyramid file by its path (Open Recent, the command line). False
  // when it was refused or the user kept the unsaved changes.
  bool open_pyramid(const std::filesystem::path& path);
  // Save Pyramid: to the document's file, or through the dialog when it has none.
  bool save_pyramid();
  // Save Pyramid As: always asks for the file.
  bool save_maps_to_file();
  // Import Original XEX File: the chosen file becomes the original game,
  // remembered for the next start.
  void import_original_XEX_file();
  // Reads the original game file at the path, which must be a binary load
  // file, and remembers it in the settings. False, with an "Import Error"
  // box, when it is refused; the earlier original then stays.
  bool open_original_game(const std::filesystem::path& path);
  void export_final_XEX_file();
  // File ▸ Open Game File: asks to save unsaved changes, then opens the
  // rooms of a chosen game file (open_game).
  void open_game_file();
  // Opens the rooms of the game file at the path as a new, untitled pyramid
  // and takes the file as the original game that exports append to, without
  // the segments an earlier export appended. Rooms that cannot be read are
  // listed in one question that offers to open the others. False when the
  // file is refused, the user keeps the unsaved changes or declines.
  bool open_game(const std::filesystem::path& path);
  // Export and Run (F5): compiles the pyramid as the export does into the
  // play-test file in the cache folder and starts the emulator command on it
  // without waiting for it. With no command set, opens Preferences first.
  void export_and_run();
  // The play-test file Export and Run writes and hands to the emulator.
  QString play_test_file() const;
  // Edit ▸ Preferences. False when cancelled.
  bool show_preferences();
  // Starts an emulator command line on a game file for the current room.
  struct EmulatorStart {
    bool started = false;
    QString program;  // as messages show it
    QString error;    // why it did not start
  };
  EmulatorStart start_emulator(const QString& line, const QString& file) const;
  // The emulator command Export and Run runs: BRAKMOOR_EMULATOR when set,
  // else the one set in Preferences, else PROPOSED_EMULATOR_COMMAND when
  // atari800 is there to run.
  QString emulator_command_line() const;
  // The atari800 that runs when no emulator command is set, or empty when
  // there is none.
  QString proposed_emulator() const;
  // Whether Export and Run runs the proposed atari800, as nothing else is set.
  bool emulator_is_proposed() const;
  // Export Picture ▸ Current Room / Whole Pyramid: PNG pictures as
  // `brakmoor-cli render` and `map` draw them, at the current view level.
  void export_room_picture();
  void export_pyramid_picture();
  // The pyramid and the original game named on the command line.
  void open_start_files(const StartFiles& files);
  void show_faq();
  // View ▸ Show Side Panel: hides or shows the room selector, the object
  // list and its buttons; the canvas takes the freed width.
  void show_side_panel(bool shown);
  void show_keyboard_shortcuts();
  // When there are unsaved changes, asks "Save changes to … before {action}?";
  // false when the user cancels (or a save fails or is cancelled).
  bool maybe_keep_changes(const QString& action);
  // The files of File ▸ Open Recent, newest first.
  std::vector<std::filesystem::path> recent_files() const;

  // Replaces the pyramid wholesale (a load), keeping the current room.
  void replace_rooms(Pyramid rooms);

  // Waits until the recovery file holds the last copy of the pyramid the
  // window handed to its writer.
  void finish_recovery_write();

  // --- State ---
  Document& document() { return document_; }
  const Pyramid& rooms() const { return document_.pyramid(); }
  int current_room_id() const { return document_.current_room(); }
  std::optional<int> selected_object_index() const;
  int tile_width() const;
  int tile_height() const;
  const TileImageCache& tile_cache() const;
  bool grid_visible() const;
  bool coords_visible() const;
  bool other_levels_dimmed() const;
  bool neighbour_edges_shown() const;
  QString level_view() const;
  const Bytes& original_xex() const { return original_xex_; }
  Dialogs& dialogs() { return *dialogs_; }

  // --- Widgets ---
  QMainWindow& root() { return root_; }
  QMenu* file_menu() const { return file_menu_; }
  ToolPalette* tool_palette() const;
  // The action that chooses the tool, in the Tools menu and the palette.
  QAction* tool_action(const Tool& tool) const;
  StatusText* coords_label() const { return coords_label_; }
  // The status bar's tool: its name as the menu gives it, and the size of a
  // shape being drawn or resized.
  StatusText* tool_label() const { return tool_label_; }
  // The status bar's message: what the last load or save did.
  StatusText* message_label() const { return message_label_; }
  RoomCanvas* canvas() const;
  CanvasWidget* coords_top_canvas() const;
  CanvasWidget* coords_left_canvas() const;
  CanvasWidget* pyramid_canvas() const;
  ObjectListView* object_listbox() const;
  FieldEditorPanel* field_editor() const { return fields_.get(); }
  QComboBox* level_view_chooser() const { return level_view_combo_; }
  StatusText* room_check_label() const { return room_check_label_; }
  QWidget* side_panel() const { return side_panel_; }
  // Whether the side panel stacks the list and its buttons under the selector.
  bool side_panel_compact() const { return compact_panel_; }

 private:
  // The accessible names and descriptions of the room canvas and its
  // rulers, which paint what they show.
  void describe_room_view_for_screen_readers();
  void setup_ui();
  void create_menubar();
  void create_edit_menu(QMenu* edit);
  void wire_events();
  void set_tab_order();
  QWidget* build_side_panel();
  QWidget* build_button_column();
  QWidget* build_status_bar();
  // The list's buttons beside it, or, in a narrow window, under it in a row.
  void arrange_side_panel(bool compact);
  // The size and place the window is restored to, then the maximised state.
  void place_window();
  void remember_window_geometry();

  // Says in the status bar when the object just put in is one the level view hides.
  void tell_if_hidden();
  // Takes the selected objects out as one step that the action names
  // ("Delete …", "Cut …"); says which rooms copy this one when their drawing
  // changes with it.
  bool take_out_selection(StepAction action);
  // "Rooms 0 and 7 copy this room and change with it", or "".
  QString copying_rooms_note() const;
  // The body as plain text, or as HTML when `html`.
  void show_text_window(const QString& title, const std::string& text, const char* name,
                        bool html = false);
  // The window's part of a change notice: status bar, title, Edit menu, recovery.
  void on_document_changed(const DocumentChange& change);
  void view_options_changed();
  // Rewrites the check label of the current room from the live check.
  void update_room_check();
  // The compiled size of the current room, as counted for the status bar.
  int current_room_bytes() const;
  // The compiled size of one of the rooms 0 to 100, as the live check counts it.
  int exported_room_bytes(int room) const;
  void update_edit_actions();
  void show_message(const QString& text);
  bool write_pyramid_to(const std::filesystem::path& path);
  // Loads the file without asking about unsaved changes; false when refused.
  bool read_pyramid(const std::filesystem::path& path);
  // Opens the game file's rooms without asking about unsaved changes (open_game).
  bool read_game(const std::filesystem::path& path);
  // What opens a file once the unsaved changes are seen to: read_pyramid or read_game.
  using FileReader = bool (TileMapEditor::*)(const std::filesystem::path&);
  // Asks about unsaved changes before `action`, lets the user choose a file
  // of `type` and opens it with `read`.
  void choose_and_open(const QString& action, const QString& title, const FileType& type,
                       FileReader read);
  // Asks about unsaved changes before `action`, then opens `path` with `read`.
  bool open_with(const QString& action, const std::filesystem::path& path, FileReader read);
  void remember_recent(const std::filesystem::path& path);
  // The file a file dialog's answer names, or nothing when it was
  // cancelled or could stand for another file (after an "Error" box).
  std::optional<std::filesystem::path> chosen_path(const std::optional<QString>& answer);
  // Whether the file is not the one this editor last read or wrote there.
  bool changed_on_disk(const std::filesystem::path& file) const;
  void note_disk_status(const std::filesystem::path& file);
  // The room last shown of each pyramid file, so that loading it again goes
  // back there (room 0 for a file never shown).
  void remember_room_shown();
  int room_last_shown(const std::filesystem::path& path) const;
  void rebuild_recent_menu();
  void write_recovery();
  void offer_recovery();
  // The status bar's notices of the start: the remembered original game
  // file, files of the recovery folder that were passed over.
  void show_start_notices();
  // The new game file of an export of the pyramid, or nothing after an
  // "Export Error" box that says why (the same checks for every export).
  std::optional<Bytes> exported_game();
  // Reads again the original game file the settings remember; a status-bar
  // notice when it is gone, was changed, or is no longer a binary load file.
  void restore_original_game();
  void remember_original_game(const std::filesystem::path& path);
  // Asks for a PNG file, then draws the picture and saves it there.
  void save_picture(const QString& title, const QString& what, const QString& suggested_name,
                    const std::function<PixelImage()>& draw);

  QMainWindow& root_;
  std::unique_ptr<Dialogs> dialogs_;
  // The receiver of every signal connection, so that none outlives the editor.
  std::unique_ptr<QObject> context_;
  std::unique_ptr<QSettings> settings_;

  Document document_;
  std::unique_ptr<LiveCheck> check_;
  std::unique_ptr<ProblemsPanel> problems_;
  std::unique_ptr<HistoryPanel> history_;
  std::unique_ptr<PyramidMapWindow> map_;
  std::unique_ptr<RoomView> view_;
  std::unique_ptr<ObjectListPanel> list_;
  std::unique_ptr<RoomSelector> selector_;
  std::unique_ptr<FieldEditorPanel> fields_;
  std::unique_ptr<ToolBox> tools_;
  Tool* tool_ = nullptr;  // the active tool, one of tools_
  std::unique_ptr<RecoveryStore> recovery_;
  std::unique_ptr<RecoveryWriter> recovery_writer_;  // after the store it writes to
  std::unique_ptr<OneShotTimer> recovery_job_;
  Subscription subscription_;

  Bytes original_xex_;
  std::optional<FileIdentity> original_file_;  // which file original_xex_ came from
  // The document's file as this editor last read or wrote it.
  std::optional<FileStatus> disk_status_;
  // What the start said about the remembered original game file, if anything.
  QString original_notice_;
  // What the start passed over in the recovery folder, if anything.
  QString recovery_notice_;
  QString cache_folder_;
  QStringList emulator_folders_;

  QMenu* file_menu_ = nullptr;
  // In the window, which may outlive the editor (or go before it).
  QPointer<ToolPalette> palette_;
  QActionGroup* tool_group_ = nullptr;
  // The action of each tool, in the menu and the palette at once.
  std::unordered_map<const Tool*, QAction*> tool_actions_;
  QMenu* recent_menu_ = nullptr;
  QAction* export_action_ = nullptr;
  QAction* undo_action_ = nullptr;
  QAction* redo_action_ = nullptr;
  QAction* grid_action_ = nullptr;
  QAction* coords_action_ = nullptr;
  QAction* side_panel_action_ = nullptr;
  QAction* dim_action_ = nullptr;
  QAction* edges_action_ = nullptr;
  StatusText* coords_label_ = nullptr;
  StatusText* tool_label_ = nullptr;
  StatusText* message_label_ = nullptr;
  StatusText* room_check_label_ = nullptr;
  QComboBox* level_view_combo_ = nullptr;
  QWidget* side_panel_ = nullptr;
  QGridLayout* side_grid_ = nullptr;
  QWidget* button_column_ = nullptr;
  QBoxLayout* list_buttons_ = nullptr;
  bool compact_panel_ = false;
  std::unique_ptr<EventHook> escape_hook_;
  std::unique_ptr<EventHook> key_hook_;
  std::unique_ptr<EventHook> close_hook_;
  // Rearranges the side panel when the window's width crosses the threshold.
  std::unique_ptr<EventHook> layout_hook_;
  std::unique_ptr<EventHook> map_hook_;  // keeps the pyramid map's place
};

}  // namespace brakmoor

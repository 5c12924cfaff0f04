#pragma once
// The editor: the main window, its widgets, every handler and all editor
// state. It is built on a top-level window that the entry point creates.
//
// Every change to the room, the selection or the view options ends in one
// full render pass (render_and_draw); the object list and the room selector
// are rebuilt whole by the operations that change them.

#include <QPoint>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs.hpp"
#include "app/one_shot_timer.hpp"
#include "export/decoder.hpp"
#include "model/constants.hpp"
#include "model/file_io.hpp"
#include "model/pyramid.hpp"
#include "render/images/tile_images.hpp"
#include "ui/rules/canvas_tools.hpp"

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QMainWindow;
class QMenu;
class QObject;
class QPushButton;

namespace brakmoor {

class CanvasWidget;
class EventHook;

// What the editor asks of its surroundings; tests replace both.
struct EditorServices {
  std::unique_ptr<Dialogs> dialogs;            // QtDialogs when null
  std::unique_ptr<OneShotTimer> resize_timer;  // QtOneShotTimer when null
};

class TileMapEditor {
 public:
  // Runs the start-up sequence: title, maximised window, state, layout,
  // menus and wiring, tile images, room 0, view options.
  explicit TileMapEditor(QMainWindow& root, EditorServices services = {});
  ~TileMapEditor();
  TileMapEditor(const TileMapEditor&) = delete;
  TileMapEditor& operator=(const TileMapEditor&) = delete;

  // --- Tools and title ---
  // Makes the pair the active tool, drops the pending drag, sets the title.
  void set_tool(const std::string& tool_type, const std::string& subtype);
  void update_title();

  // --- Room view ---
  // One full render pass: tiles of the default screen and the current room,
  // grid overlay, selection highlight.
  void render_and_draw();
  void draw_background();
  void draw_grid_overlay();
  void draw_highlight();
  // The rulers' labels at the current tile size.
  void draw_coordinates();
  // Places or removes the rulers, then redraws the room.
  void update_ui_visibility();
  // Size change of the room canvas: restarts the resize debounce.
  void on_resize();
  // Fits the tiles to the canvas (the debounce's action).
  void perform_resize();
  // Rebuilds every tile image at the current tile size.
  void generate_all_tile_images();

  // --- Canvas gestures ---
  // Left-button press: deselect (no tool), place a click tool's object, or
  // start a drag; refused cells are ignored.
  void on_canvas_press(QPoint position);
  // Motion with the left button held: redraw, then the dashed preview.
  void on_canvas_drag(QPoint position);
  // Left-button release: a pending drag becomes its object.
  void on_canvas_release(QPoint position);
  // The status bar's "Coords: (c, r)", counted from 1.
  void on_mouse_hover(QPoint position);
  void on_mouse_leave();

  // --- Object list and room commands ---
  void update_object_listbox();
  // The user changed the list's selected row: copy it, redraw.
  void on_object_select();
  // Drops the selection (redrawing when there was one). Returns the stop
  // signal: true, the input has been fully handled.
  bool deselect_object();
  void on_level_view_change();
  // Makes the room current and redraws the view, list, selector and title.
  void load_room(int room);
  // Empties the current room after a yes/no confirmation.
  void clear_room();
  void delete_object();
  // Swaps the selected object with its neighbour: -1 up, +1 down.
  void move_object(int direction);
  // Asks for a room number ("copy", "copy_m") or a level ("level") and
  // inserts the special object.
  void add_special_command(const std::string& subtype);
  // The insertion rule: after the selected row, or at the end; then the new
  // row is selected and shown, the view and the selector are redrawn. An
  // absent current room is entered first.
  void insert_object(RoomObject object);

  // --- Room selector ---
  void draw_pyramid_selector();
  void on_pyramid_click(QPoint position);

  // --- File menu and help ---
  // Load Pyramid: replaces the pyramid from a chosen file; a refused file
  // leaves everything as it was.
  void load_maps_from_file();
  // Save Pyramid: writes the pyramid to a chosen file.
  void save_maps_to_file();
  // Keeps the bytes of the chosen original game file and enables Export,
  // even when the file could not be read.
  void import_original_XEX_file();
  // Compiles the pyramid onto the original bytes and writes the new game
  // file; an export the encoder or the capacity stops writes nothing.
  void export_final_XEX_file();
  // Opens the help window; returns once it is closed.
  void show_faq();

  // Replaces the pyramid wholesale, rebuilds the tile images and reloads the
  // current room, as a pyramid load does once its file is read.
  void replace_rooms(Pyramid rooms);

  // --- State ---
  const Pyramid& rooms() const { return rooms_; }
  int current_room_id() const { return current_room_id_; }
  std::optional<int> selected_object_index() const { return selected_object_index_; }
  const std::optional<std::string>& active_tool() const { return active_tool_; }
  const std::string& tool_subtype() const { return tool_subtype_; }
  // The pending drag: empty, or the press cell of a drag in progress.
  const std::vector<Cell>& triangle_points() const { return triangle_points_; }
  int tile_width() const { return tile_width_; }
  int tile_height() const { return tile_height_; }
  const TileImageCache& tile_cache() const { return tile_cache_; }
  bool grid_visible() const;
  bool coords_visible() const;
  // The level-view chooser's text, "Level 1" to "Level 4".
  QString level_view() const;
  const Bytes& original_xex() const { return original_xex_; }
  Dialogs& dialogs() { return *dialogs_; }

  // --- Widgets ---
  QMainWindow& root() { return root_; }
  QMenu* file_menu() const { return file_menu_; }
  QLabel* coords_label() const { return coords_label_; }
  CanvasWidget* canvas() const { return canvas_; }
  CanvasWidget* coords_top_canvas() const { return coords_top_canvas_; }
  CanvasWidget* coords_left_canvas() const { return coords_left_canvas_; }
  CanvasWidget* pyramid_canvas() const { return pyramid_canvas_; }
  QListWidget* object_listbox() const { return object_listbox_; }
  QComboBox* level_view_chooser() const { return level_view_combo_; }
  // The status bar's right label: the current room's bytes, the pyramid's
  // total and the room's first problem.
  QLabel* room_check_label() const { return room_check_label_; }

 private:
  void setup_ui();
  void create_menubar();
  void wire_events();
  QWidget* build_canvas_container();
  QWidget* build_side_panel();
  QWidget* build_button_column();
  QWidget* build_status_bar();

  // The list's selected row, or none.
  std::optional<int> selected_row() const;
  // Selects a row without running the selection handler, and shows it.
  void select_row(int row);
  double list_scroll_fraction() const;
  void scroll_list_to(double fraction);
  void refresh_after_removal(double scroll);
  // Recounts the current room's bytes and rewrites the check label; every
  // change to a room or of the current room ends here.
  void update_room_check();
  // Recounts every room, as after a load.
  void count_all_room_bytes();

  QMainWindow& root_;
  std::unique_ptr<Dialogs> dialogs_;
  // The receiver of every signal connection, so that none outlives the editor.
  std::unique_ptr<QObject> context_;

  Pyramid rooms_;
  int current_room_id_ = 0;
  TileImageCache tile_cache_;
  int tile_width_ = 20;
  int tile_height_ = 24;
  std::unique_ptr<OneShotTimer> resize_job_;
  std::optional<std::string> active_tool_;
  std::string tool_subtype_;
  std::vector<Cell> triangle_points_;
  std::optional<int> selected_object_index_;
  Bytes original_xex_;
  std::optional<FileIdentity> original_file_;  // which file original_xex_ came from
  // The compiled bytes of rooms 0 to MAX_ROOMS, kept so that a change
  // recounts only its own room.
  std::array<int, MAX_ROOMS + 1> room_bytes_{};

  QMenu* file_menu_ = nullptr;
  QAction* export_action_ = nullptr;
  QAction* grid_action_ = nullptr;
  QAction* coords_action_ = nullptr;
  QLabel* coords_label_ = nullptr;
  QLabel* room_check_label_ = nullptr;
  QGridLayout* canvas_grid_ = nullptr;
  CanvasWidget* canvas_ = nullptr;
  CanvasWidget* coords_top_canvas_ = nullptr;
  CanvasWidget* coords_left_canvas_ = nullptr;
  CanvasWidget* pyramid_canvas_ = nullptr;
  QListWidget* object_listbox_ = nullptr;
  QComboBox* level_view_combo_ = nullptr;
  std::unique_ptr<EventHook> escape_hook_;
  std::unique_ptr<EventHook> list_right_press_hook_;
  std::unique_ptr<EventHook> list_delete_key_hook_;
};

}  // namespace brakmoor

// The File menu's commands.

#include "app/tile_map_editor.hpp"

namespace brakmoor {

// Loading and saving pyramid files and the game-file import and export are
// not built yet: their menu entries change nothing.
void TileMapEditor::load_maps_from_file() {}
void TileMapEditor::save_maps_to_file() {}
void TileMapEditor::import_original_XEX_file() {}
void TileMapEditor::export_final_XEX_file() {}

}  // namespace brakmoor

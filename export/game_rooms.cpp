/*
 * Decodes the room bytes of a loaded game file back into objects. The address table gives each
 * room's start and end; a reader walks between them, looks up each command's first byte in a table
 * built at compile time, and takes the command's length and operands from there. A byte that
 * cannot be decoded throws a RoomFault, which is caught per room, so that room stays empty with
 * one problem while the rest are still read. If the file does not load or has no table, the result
 * is a fresh pyramid and a single problem naming no room.
 */
#include "export/game_rooms.hpp"

#include <array>
#include <string_view>

#include "export/command_codes.hpp"
#include "model/constants.hpp"
#include "model/message_text.hpp"
#include "model/object_kinds.hpp"
#include "model/translation.hpp"

namespace brakmoor {

namespace {

// A command's first byte: which command it starts, and for a rectangle
// whether its size is packed into one byte.
struct FirstByte {
  // Null marks a byte that starts no command; next() tests for it before command_length() follows
  // the pointer.
  const CommandInfo* command = nullptr;
  bool packed = false;
};

// For the other three kinds, bits 7-6 of the first byte are not part of a cell offset, so the
// table gives them exact byte values instead of four variants.
constexpr bool positioned(Operands operands) {
  return operands != Operands::enemy && operands != Operands::level && operands != Operands::copy;
}

// Every byte that starts a command. A positioned command carries bits 9-8
// of its cell offset in bits 7-6, so each opcode starts four bytes; a
// rectangle's packed form has the opcode after its raw one, and a ladder in
// the room's top row its own opcode. The game may hold either ladder opcode
// in any row, and a raw rectangle of any size.
constexpr std::array<FirstByte, 256> FIRST_BYTES = [] {
  std::array<FirstByte, 256> table{};
  for (const CommandInfo& command : COMMANDS) {
    if (command.operands == Operands::level) {
      // The level is part of the first byte itself: level 3 takes code + 2. object_of() gets it
      // back from that byte, which is why the command is one byte long.
      for (int level = 2; level <= 4; ++level)
        table[static_cast<std::size_t>(command.code + level - 1)] = {&command};
      continue;
    }
    if (!positioned(command.operands)) {
      table[static_cast<std::size_t>(command.code)] = {&command};
      continue;
    }
    // Opcode 5 with high bits 2 lands at 2 * 64 + 5 = 133. Opcodes, including the packed code + 1,
    // must stay below 64, or they would fall into the next group.
    for (int high = 0; high < 4; ++high) {
      const auto at = [&](int opcode) { return static_cast<std::size_t>(high * 64 + opcode); };
      table[at(command.code)] = {&command};
      if (command.operands == Operands::rect) table[at(command.code + 1)] = {&command, true};
      if (command.operands == Operands::ladder) table[at(LADDER_TOP_OPCODE)] = {&command};
    }
  }
  return table;
}();

// The bytes a command takes, its first byte included.
constexpr std::size_t command_length(const FirstByte& first) {
  // These lengths must match the bytes object_of() reads, because the next command is looked for
  // right behind them. A positioned command has two bytes for opcode and cell, then its size
  // bytes.
  switch (first.command->operands) {
    case Operands::none:
      return 2;
    case Operands::width:
    case Operands::height:
    case Operands::ladder:
    case Operands::triangle:
      return 3;
    case Operands::rect:
      return first.packed ? 3 : 4;
    case Operands::fire:
      return 4;
    case Operands::enemy:
    case Operands::copy:
      return 2;
    case Operands::level:
      return 1;
  }
  return 1;
}

// Ten bits of cell offset can reach 1023 whatever the grid holds, so object_of() checks each
// offset against this.
constexpr int LAST_CELL = GRID_WIDTH * GRID_HEIGHT - 1;

// Thrown while a room is read; the room's reader turns it into a problem.
struct RoomFault {
  // The byte at fault, which need not be the command's first: a bad triangle byte is reported at
  // its own address.
  std::uint32_t address;
  std::string what;
};

// Walks one room's bytes from start up to, but not including, end. The caller must have checked
// that this whole range is loaded, and the memory image must outlive the reader, which keeps only
// a reference.
class RoomReader {
 public:
  RoomReader(const MemoryImage& memory, std::uint32_t start, std::uint32_t end)
      : memory_(memory), end_(end), at_(start) {}

  // A fault leaves by exception, so the objects read before it are dropped and no half-read room
  // comes back. Equal start and end give an empty list.
  ObjectList read() {
    ObjectList objects;
    while (at_ < end_) objects.push_back(next());
    return objects;
  }

 private:
  // Counts from the start of the current command, so it is valid for operands only while at_ has
  // not moved on.
  std::uint8_t byte(std::size_t index) const {
    return memory_.at(at_ + static_cast<std::uint32_t>(index));
  }

  RoomObject next() {
    const std::uint8_t b = byte(0);
    const FirstByte first = FIRST_BYTES[b];
    if (first.command == nullptr) throw RoomFault{at_, translated("GameFile", "starts no command")};
    const std::size_t length = command_length(first);
    // Checked before any operand is read, which keeps the reads inside the room. With the end at
    // $5000, a four-byte command at $4FFC fits, while one at $4FFE would end at $5002 and is
    // refused.
    if (at_ + length > end_)
      throw RoomFault{
          at_, fill_in(translated("GameFile",
                                  "starts a %1 command of %2 bytes, which runs past the room's "
                                  "end at %3"),
                       {first.command->keyword, std::to_string(length), hex_address(end_)})};
    RoomObject object = object_of(*first.command, first.packed);
    // Moves on only after the object is built, since byte() and the fault addresses both count
    // from at_.
    at_ += static_cast<std::uint32_t>(length);
    return object;
  }

  // Works in two stages: commands without a cell offset leave in the first switch, because their
  // second byte, if there is one, means something else. The rest share the cell decoding and then
  // differ only in their size bytes.
  RoomObject object_of(const CommandInfo& command, bool packed) const {
    // The one table of kinds names the type and subtype of every keyword.
    const std::optional<SubtypeOwner> owner = owner_of_keyword(command.keyword);
    const KindRow& kind = kind_row(owner->kind);
    const std::string_view type = kind.type;
    const std::string_view subtype = owner->row->subtype;
    switch (command.operands) {
      case Operands::enemy: {
        // The high four bits are the row counted from 9, the low four the index into the enemy
        // columns. $3A gives script row 3 + 9 = 12 and column entry 10; the kind's shift then
        // turns the script row into the object's row.
        const std::uint8_t position = byte(1);
        const int script_row = (position >> 4) + 9;
        return RoomObject::placed(type, subtype, ENEMY_X_POS[position & 15],
                                  script_row - kind.script_row_shift);
      }
      case Operands::level:
        // Reverses the table's numbering: LEVEL_BASE + 2 reads back as level 3.
        return RoomObject::special(subtype, byte(0) - LEVEL_BASE + 1);
      case Operands::copy: {
        const int room = byte(1);
        if (room > MAX_ROOMS)
          throw RoomFault{
              at_, fill_in(translated("GameFile", "copies room %1, but the game has rooms 0 to %2"),
                           {std::to_string(room), std::to_string(MAX_ROOMS)})};
        return RoomObject::special(subtype, room);
      }
      default:
        break;
    }
    // Bits 7-6 of the first byte become bits 9-8 of the offset. High bits 1 and a second byte of
    // $2C give 256 + 44 = 300, which in a 40-column grid is x 20, y 7, both counted from 0.
    const int cell = (byte(0) >> 6) << 8 | byte(1);
    if (cell > LAST_CELL)
      throw RoomFault{
          at_, fill_in(translated("GameFile",
                                  "gives the cell offset %1, beyond the room's last cell %2"),
                       {std::to_string(cell), std::to_string(LAST_CELL)})};
    const int x = cell % GRID_WIDTH;
    const int y = cell / GRID_WIDTH;
    switch (command.operands) {
      case Operands::none:
        if (owner->kind != Kind::door) return RoomObject::placed(type, subtype, x, y);
        // A door's cell is the one above the door, where the game puts a wall tile.
        if (y + 1 >= GRID_HEIGHT)
          throw RoomFault{at_, translated("GameFile", "places a door below the room's last row")};
        // Undoes the shift of the encoder, whose word for a door points one cell higher: a cell in
        // row 5 gives a door in row 6.
        return RoomObject::placed(type, subtype, x, y + 1);
      case Operands::width:
        return RoomObject::dragged(type, subtype, x, y, byte(2), 1);
      case Operands::height:
      case Operands::ladder:
        // The bytes hold no width: a ladder is drawn two columns wide, a rope or tube one.
        return RoomObject::dragged(type, subtype, x, y, kind.box == BoxShape::ladder ? 2 : 1,
                                   byte(2));
      case Operands::rect:
        // The packed byte holds the width in its high half and the height in its low half: $5C is
        // 5 wide and 12 high.
        if (packed) return RoomObject::dragged(type, subtype, x, y, byte(2) >> 4, byte(2) & 15);
        return RoomObject::dragged(type, subtype, x, y, byte(2), byte(3));
      case Operands::fire:
        return RoomObject::dragged(type, subtype, x, y, byte(2), byte(3));
      case Operands::triangle: {
        // Bits 5-4 pick the direction and bits 3-0 the size, so $27 is "dr" of size 7. Sizes end
        // at 15; a larger triangle was exported as several commands and comes back as several
        // objects.
        const std::uint8_t shape = byte(2);
        if (shape >> 6 != 0)
          throw RoomFault{at_ + 2, translated("GameFile",
                                              "is a triangle byte with bits 7 and 6 set, which "
                                              "no triangle has")};
        if ((shape & 15) == 0)
          throw RoomFault{at_ + 2, translated("GameFile", "is a triangle byte of size 0")};
        // The order is that of the two-bit direction code; rearranging the entries would turn the
        // triangles read back.
        static constexpr std::array<std::string_view, 4> directions = {"ul", "ur", "dr", "dl"};
        return RoomObject::triangle(subtype, x, y, directions[shape >> 4 & 3], shape & 15);
      }
      default:
        break;
    }
    // Enemy, level and copy commands have already left in the first switch, so no operand kind
    // listed there gets this far.
    throw RoomFault{at_, translated("GameFile", "starts no command")};
  }

  const MemoryImage& memory_;
  std::uint32_t end_;
  std::uint32_t at_;
};

// Words are stored low byte first: $A2 followed by $B4 is $B4A2. Both bytes must be loaded, which
// read_game_rooms() makes sure of for the whole table before calling this.
std::uint32_t table_word(const MemoryImage& memory, std::uint32_t index) {
  const std::uint32_t at = ROOM_TABLE_ADDRESS + 2 * index;
  return memory.at(at) | memory.at(at + 1) << 8;
}

// The file offset and the byte are filled in only when the address is loaded, as an address
// without data has neither; message() then leaves those items out.
GameFileProblem problem_at(const MemoryImage& memory, std::optional<int> room,
                           std::uint32_t address, std::string what) {
  GameFileProblem problem{room, std::nullopt, address, std::nullopt, std::move(what)};
  if (memory.loaded(address)) {
    problem.offset = memory.file_offset(address);
    problem.byte = memory.at(address);
  }
  return problem;
}

}  // namespace

std::string GameFileProblem::message() const {
  // The place is a list of what is known of it, each item a label and its
  // value: "room 7, file offset 1234, address $B4A2, byte $FF".
  std::string place;
  // The comma goes before every item but the first, so it comes out right whichever of the
  // optional items are present.
  const auto part = [&place](const char* label, const std::string& value) {
    if (!place.empty()) place += ", ";
    place += fill_in(translated("GameFile", label), {value});
  };
  if (room) part(TRANSLATABLE("GameFile", "room %1"), std::to_string(*room));
  if (offset) part(TRANSLATABLE("GameFile", "file offset %1"), std::to_string(*offset));
  if (address) part(TRANSLATABLE("GameFile", "address %1"), hex_address(*address));
  if (byte) part(TRANSLATABLE("GameFile", "byte %1"), hex_byte(*byte));
  if (place.empty()) return what;
  return fill_in(translated("GameFile", "%1: %2"), {place, what});
}

FileContents read_game_file(const std::filesystem::path& path) {
  return read_file(path, MAX_GAME_FILE_BYTES);
}

bool is_game_file(const std::filesystem::path& path) {
  try {
    FileBlocks blocks(path, 2);
    std::string first(blocks.next());
    // The first block may be shorter than the two bytes the test needs, so one more is added
    // before it is judged.
    if (first.size() < 2) first += blocks.next();
    return starts_as_load_file({reinterpret_cast<const std::uint8_t*>(first.data()), first.size()});
  } catch (const FileError&) {
    return false;
  }
}

GameRooms read_game_rooms(const LoadFile& file) {
  const MemoryImage& memory = file.memory;
  GameRooms result;
  // One past the table's last byte: $8F20 + 206 = $8FEE. The messages show the last byte itself,
  // hence the - 1 there.
  const std::uint32_t table_end = ROOM_TABLE_ADDRESS + 2 * ROOM_TABLE_WORDS;
  if (const auto gap = memory.first_gap(ROOM_TABLE_ADDRESS, table_end)) {
    result.problems.push_back(
        {std::nullopt, std::nullopt, *gap, std::nullopt,
         fill_in(
             translated("GameFile",
                        "the file loads no table of rooms at %1 to %2: nothing is loaded at %3"),
             {hex_address(ROOM_TABLE_ADDRESS), hex_address(table_end - 1), hex_address(*gap)})});
    result.pyramid = Pyramid::fresh();
    return result;
  }
  for (int room = 0; room <= MAX_ROOMS; ++room) {
    const auto index = static_cast<std::uint32_t>(room);
    const std::uint32_t word_address = ROOM_TABLE_ADDRESS + 2 * index;
    const std::uint32_t start = table_word(memory, index);
    // A room's end is the next room's start, so the last room needs one word beyond its own; the
    // table's 103 words cover that for room 100.
    const std::uint32_t end = table_word(memory, index + 1);
    ObjectList objects;
    // Tested before the range is searched for gaps, since that search needs a start not above its
    // end. The problem points at the end word: for room 7 that is $8F20 + 14 + 2 = $8F30. Equal
    // addresses are no fault, just an empty room.
    if (end < start) {
      result.problems.push_back(problem_at(
          memory, room, word_address + 2,
          fill_in(translated("GameFile",
                             "the table goes backwards: the room starts at %1 and ends at %2"),
                  {hex_address(start), hex_address(end)})));
    } else if (const auto gap = memory.first_gap(start, end)) {
      result.problems.push_back(
          {room, std::nullopt, *gap, std::nullopt,
           fill_in(translated("GameFile",
                              "the table gives the room the bytes %1 to %2, but the file loads "
                              "nothing at %3"),
                   {hex_address(start), hex_address(end - 1), hex_address(*gap)})});
    } else {
      try {
        // The assignment happens only if the whole room was read, so after a fault objects is
        // still empty.
        objects = RoomReader(memory, start, end).read();
      } catch (const RoomFault& fault) {
        result.problems.push_back(problem_at(memory, room, fault.address, fault.what));
      }
    }
    // Runs for failed rooms too, which puts an empty room in their place and keeps the later rooms
    // at their numbers.
    result.pyramid.set_room(room, std::move(objects));
  }
  return result;
}

GameRooms read_game_rooms(std::span<const std::uint8_t> bytes) {
  try {
    return read_game_rooms(read_load_file(bytes));
  } catch (const LoadFileError& error) {
    // Nothing was loaded, so the problem carries only the file offset of the error. Without a room
    // number in it, any_read() returns false.
    GameRooms result;
    result.pyramid = Pyramid::fresh();
    result.problems.push_back(
        {std::nullopt, error.offset(), std::nullopt, std::nullopt, error.reason()});
    return result;
  }
}

}  // namespace brakmoor

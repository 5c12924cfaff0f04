/* A stand-in for the game in the emulator test. Loaded high, at $9000, it
 * runs once the loader has loaded every segment of the file, the ones an
 * export appended included, and writes through the emulator's H: device what
 * the game would read its rooms from: the table of room addresses at $8F20
 * (TABLE.BIN) and the bytes from room 0's start to room 100's end
 * (ROOMS.BIN). DONE, written last, tells the test that both are complete. */

#include <stdio.h>

#define TABLE ((const unsigned char*)0x8F20)
#define TABLE_BYTES 206

static unsigned table_word(unsigned index) { return TABLE[2 * index] | (unsigned)TABLE[2 * index + 1] << 8; }

static int write_file(const char* name, const unsigned char* bytes, unsigned count) {
  FILE* file = fopen(name, "wb");
  if (file == NULL) return 0;
  if (count > 0 && fwrite(bytes, 1, count, file) != count) return 0;
  return fclose(file) == 0;
}

int main(void) {
  const unsigned first = table_word(0);
  const unsigned end = table_word(101);
  const int ok = write_file("H:TABLE.BIN", TABLE, TABLE_BYTES) &&
                 write_file("H:ROOMS.BIN", (const unsigned char*)first, end > first ? end - first : 0);
  write_file(ok ? "H:DONE" : "H:FAILED", TABLE, 0);
  for (;;) {
  }
  return 0;
}

#pragma once
// Replay files made byte by byte for the tests, written without the client's replay code (so the two
// check each other), with knobs that damage them the ways a file from outside can be damaged; and a
// reader that takes a file apart the same independent way.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vrf {

constexpr std::uint32_t kFinished = 0x56454C05u;    // 05 'L' 'E' 'V'
constexpr std::uint32_t kUnfinished = 0x55444B05u;  // 05 'K' 'D' 'U'

struct Record {
  std::uint32_t frames = 0;
  std::uint32_t time = 0;
  std::vector<std::uint8_t> payload;
};

struct Entry {
  std::uint16_t id = 0;
  std::uint32_t length = 0;
  std::uint32_t offset = 0;
};

struct Fixture {
  // Key words: 2026-12-14 and 17:41:30.
  std::uint32_t keyWord1 = 2026u | 12u << 16 | 14u << 24;
  std::uint32_t keyWord2 = 17u << 8 | 41u << 16 | 30u << 24;
  std::uint32_t headerMagic = kFinished;
  std::uint32_t infoMagic = kFinished;
  std::int32_t serviceType = 0, serverType = 1, sex = 1;
  std::string name = "Tester";
  std::string map = "prontera";
  std::int32_t mapType = 0, cellX = 150, cellY = 180, direction = 4;
  std::int32_t totalTime = 0;                // ms; 0: the last record's time
  std::optional<std::uint32_t> recordCount;  // default: the number of records
  std::uint8_t options[30] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                              1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>> chunks;  // snapshot chunks, plain
  std::vector<Record> records;

  // Damage knobs.
  std::uint16_t infoFirstId = 950;          // the first record of the information block
  bool emptyDirectory = false;              // the 250 directory bytes left zero
  std::optional<std::uint32_t> infoOffset;  // chunk 2's directory offset in place of the true one
  std::size_t cutTail = 0;                  // bytes taken off the end of the file
  std::size_t infoMagicCopies = 1;          // how many times record 960 stands in the information block

  std::vector<std::uint8_t> Build() const;
};

// The scrambling of chunk data and payloads with the fixture's key.
void Scramble(std::uint32_t keyWord1, std::uint32_t keyWord2, std::uint8_t* bytes, std::size_t length);

// A payload: the id, then (for a packet of varying length, `lengthAt2`) the total length at 2, zero
// bytes up to n.
std::vector<std::uint8_t> Packet(std::uint16_t id, std::size_t n, bool lengthAt2 = false);
// A replay event record: 0x08AE, the kind, the total length n at 4, zero bytes up to n.
std::vector<std::uint8_t> Event(std::uint16_t kind, std::size_t n);

// A file taken apart.
struct ReadBack {
  bool ok = false;
  std::uint32_t magic = 0, keyWord1 = 0, keyWord2 = 0;
  Entry directory[25];
  std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>> infoRecords;  // id and data
  std::vector<Record> records;  // from chunk 1 to the end of the file, unscrambled
  std::vector<std::uint8_t> Chunk(std::uint16_t id) const;
  std::uint32_t Info32(std::uint16_t id) const;
  std::vector<std::uint8_t> bytes;
};
ReadBack Read(const std::vector<std::uint8_t>& file);

}  // namespace vrf

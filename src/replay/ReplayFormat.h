#pragma once
// The layout of a replay file (".vrf"): a 100-byte text banner, a 12-byte header (magic and the two
// key words: the local date and time when recording began), a directory of 25 chunk entries of 10
// bytes, then the chunks: the snapshots, the information block (chunk 2) and the packet record stream
// (chunk 1), which runs to the end of the file. Integers are little-endian. Chunk data and packet
// payloads are scrambled with a key made from the two key words; banner, header, directory and record
// headers stay plain.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace replayfmt {

constexpr std::uint32_t kVersion = 5;
constexpr std::size_t kBannerSize = 100;
constexpr std::uint32_t kHeaderOffset = 100;
constexpr std::size_t kHeaderSize = 12;
constexpr std::uint32_t kDirectoryOffset = 112;
constexpr int kDirectoryEntries = 25;
constexpr std::size_t kEntrySize = 10;
constexpr std::size_t kDirectorySize = kDirectoryEntries * kEntrySize;  // 250
constexpr std::uint32_t kDataOffset = 362;                              // the first byte after the directory
constexpr std::size_t kRecordHeaderSize = 10;                           // frames, time, payload length
constexpr std::size_t kInfoBlockSize = 254;
constexpr std::size_t kMaxPayload = 65535;

// The magic: the version byte, then "VEL" reversed (05 4C 45 56); while a recording runs its copy in
// the information block carries each letter lowered by one (05 4B 44 55).
constexpr std::uint32_t kMagic = 0x56454C05u;
constexpr std::uint32_t kUnfinishedMagic = 0x55444B05u;

// The two shift counts that derive the scrambling key from the key words.
constexpr int kScrambleBaseShift = 3;
constexpr int kScrambleMultiplierShift = 7;

// Chunk ids.
constexpr std::uint16_t kChunkRecords = 1;
constexpr std::uint16_t kChunkInfo = 2;
constexpr std::uint16_t kLastChunkId = 24;
constexpr std::uint16_t kDirectoryEndMark = 111;  // the id of entry 24: readers stop there

// Records of the information block, in the order written.
enum : std::uint16_t {
  kInfoBegin = 950,
  kInfoEnd = 951,
  kInfoMagic = 960,
  kInfoServiceType = 961,
  kInfoServerType = 962,
  kInfoSex = 963,
  kInfoName = 964,
  kInfoMap = 965,
  kInfoMapType = 966,
  kInfoCellX = 967,
  kInfoCellY = 968,
  kInfoDirection = 969,
  kInfoTotalTime = 970,
  kInfoRecordCount = 971,
  kInfoEndOffset = 972,
  kInfoOptions = 973,
};
constexpr std::size_t kNameSize = 64;
constexpr std::size_t kMapSize = 20;
constexpr std::size_t kOptionCount = 30;

// The packet ids that change the map: a seek starts from the last one before its target.
constexpr std::uint16_t kMapChangeId = 0x0091;
constexpr std::uint16_t kMapChangeServerId = 0x0092;

struct ChunkEntry {
  std::uint16_t id = 0;
  std::uint32_t length = 0;
  std::uint32_t offset = 0;
};

inline std::uint16_t Get16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
inline std::uint32_t Get32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
inline void Put16(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void Put32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The banner text in code page 949 ("※" is A1 D8), zero-padded, with CR LF at 95 and 96.
std::array<std::uint8_t, kBannerSize> MakeBanner();

// The scrambling of chunk data and payloads: each whole 32-bit word i (from 1) is XORed with
// (base + i) * multiplier; 1 to 3 trailing bytes stay plain. Applying it twice restores the bytes.
// False (nothing done) for a null buffer or a length of 0.
bool Scramble(std::uint32_t keyWord1, std::uint32_t keyWord2, std::uint8_t* bytes, std::size_t length);
// The first whole word of a buffer unscrambled (the scrambled word given).
inline std::uint32_t UnscrambleFirstWord(std::uint32_t keyWord1, std::uint32_t keyWord2, std::uint32_t word) {
  const std::uint32_t base = keyWord1 >> kScrambleBaseShift;
  const std::uint32_t multiplier = keyWord2 >> kScrambleMultiplierShift;
  return word ^ ((base + 1u) * multiplier);
}

}  // namespace replayfmt

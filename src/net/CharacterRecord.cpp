#include "net/CharacterRecord.h"

#include <cstring>

void CharacterRecord::Assign(const std::uint8_t* bytes) {
  std::memcpy(bytes_, bytes, kSize);
}

void CharacterRecord::Clear() {
  std::memset(bytes_, 0, kSize);
}

void CharacterRecord::RewriteMapNameField(std::uint8_t* field, std::size_t width) {
  const void* zero = std::memchr(field, 0, width);
  const std::size_t length =
      zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - field) : width;
  if (length <= 4) return;
  std::memcpy(field + length - 3, "rsw", 3);
}

int GetHighestSlot(const CharacterRecord* records) {
  if (!records) return 0;
  int highest = -1;
  for (int i = 0; i < kMaxCharacterRecords && records[i].CharId() != 0; ++i)
    if (records[i].Slot() > highest) highest = records[i].Slot();
  return highest;
}

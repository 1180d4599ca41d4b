#include "res/LowerNameKey.h"

namespace {

inline char LowerByte(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

}  // namespace

std::uint32_t LowerNameKey::HashOf(std::string_view lowered) {
  std::uint32_t h = 5381;
  for (char c : lowered)
    h = h * 33u + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
  return h;
}

bool LowerNameKey::Set(std::string_view name) {
  if (name.size() > kMaxLength) {
    Clear();
    return false;
  }
  std::uint32_t h = 5381;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = LowerByte(name[i]);
    text_[i] = c;
    h = h * 33u + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
  }
  text_[name.size()] = '\0';
  length_ = static_cast<std::uint32_t>(name.size());
  hash_ = h;
  return true;
}

bool LowerNameKey::SetLowered(std::string_view lowered, std::uint32_t hash) {
  if (lowered.size() > kMaxLength) {
    Clear();
    return false;
  }
  std::memcpy(text_, lowered.data(), lowered.size());
  text_[lowered.size()] = '\0';
  length_ = static_cast<std::uint32_t>(lowered.size());
  hash_ = hash;
  return true;
}

void LowerNameKey::Clear() {
  hash_ = 5381;
  length_ = 0;
  text_[0] = '\0';
}

void LowerAsciiInPlace(char* text) {
  if (!text) return;
  for (; *text; ++text) *text = LowerByte(*text);
}

void LowerAsciiInPlace(std::string& text) {
  for (char& c : text) c = LowerByte(c);
}

#include "platform/api/Clipboard.h"

namespace plat {

bool MemoryClipboard::SetUtf8(const std::string& utf8) {
  if (!available) return false;
  text = utf8;
  holdsText = true;
  ++setCount;
  return true;
}

bool MemoryClipboard::GetUtf8(std::string& utf8) {
  if (!available || !holdsText) return false;
  utf8 = text;
  return true;
}

MemoryClipboard& DefaultMemoryClipboard() {
  static MemoryClipboard clipboard;
  return clipboard;
}

}  // namespace plat

#include "platform/api/Clipboard.h"

namespace plat {

bool MemoryClipboard::SetUtf8(const std::string& utf8) {
  text = utf8;
  holdsText = true;
  return true;
}

bool MemoryClipboard::GetUtf8(std::string& utf8) {
  if (!holdsText) return false;
  utf8 = text;
  return true;
}

MemoryClipboard& DefaultMemoryClipboard() {
  static MemoryClipboard clipboard;
  return clipboard;
}

}  // namespace plat

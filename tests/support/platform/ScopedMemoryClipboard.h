#pragma once
// A fresh memory clipboard installed for the lifetime of a scope. It counts the texts put on it and
// can play a clipboard that cannot be reached.
#include <string>

#include "platform/api/Clipboard.h"

namespace plat {

class ScopedMemoryClipboard : public MemoryClipboard {
 public:
  ScopedMemoryClipboard() { SetClipboardPort(this); }
  ~ScopedMemoryClipboard() override { SetClipboardPort(nullptr); }
  ScopedMemoryClipboard(const ScopedMemoryClipboard&) = delete;
  ScopedMemoryClipboard& operator=(const ScopedMemoryClipboard&) = delete;

  bool Available() override { return available; }
  bool SetUtf8(const std::string& utf8) override {
    if (!available || !MemoryClipboard::SetUtf8(utf8)) return false;
    ++setCount;
    return true;
  }
  bool GetUtf8(std::string& utf8) override { return available && MemoryClipboard::GetUtf8(utf8); }

  int setCount = 0;       // how many texts were put on it
  bool available = true;  // false: the clipboard cannot be reached
};

}  // namespace plat

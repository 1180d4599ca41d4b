#pragma once
// The language object of the Chinese services (3 and 4): the phonetic input methods show a reading
// of several keystrokes before it becomes a character. Besides the composition, it counts the keys the
// input method processed for the current reading (Escape starts it again, Back takes one off), so
// that the keystroke window stays open while a reading is typed even before any text is composed.
#include "ui/Language.h"

class CLanguageTC : public CLanguage {
 public:
  std::intptr_t OnWindowMessage(plat::WindowHandle window, unsigned message, std::uintptr_t wparam,
                                std::intptr_t lparam, bool& consumed) override;
  void OnImeVirtualKey(unsigned vk) override;
  int GetKeyStrokeCount() const override;
  int ReadingKeys() const { return readingKeys_; }

 private:
  int readingKeys_ = 0;
};

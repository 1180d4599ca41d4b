#pragma once
// The language object of the Thai service (5, code page 874): a Thai consonant and the vowel and tone
// marks written above or below it are one character for the caret and for deletion, so stepping goes
// over the combining marks that follow a character.
#include "ui/Language.h"

class CLanguageTH : public CLanguage {
 public:
  const char* NextCharacter(const char* p, const char* end) const override;
  // Whether a byte of code page 874 is a combining mark (above or below the consonant before it).
  static bool IsCombiningMark(unsigned char byte);
};

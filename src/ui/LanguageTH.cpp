#include "ui/LanguageTH.h"

bool CLanguageTH::IsCombiningMark(unsigned char b) {
  // MAI HAN-AKAT, SARA I to PHINTHU, MAITAIKHU to YAMAKKAN.
  return b == 0xD1 || (b >= 0xD4 && b <= 0xDA) || (b >= 0xE7 && b <= 0xEE);
}

const char* CLanguageTH::NextCharacter(const char* p, const char* end) const {
  const char* next = CLanguage::NextCharacter(p, end);
  while (next < end && IsCombiningMark(static_cast<unsigned char>(*next))) ++next;
  return next;
}

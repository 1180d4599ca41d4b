#pragma once
// The language object of the Arabic service (19, code page 1256): its interface language is chosen at
// login, Arabic with the language folder "uae\" or English with "english\" (the default).
#include "ui/Language.h"

class CLanguageARB : public CLanguage {
 public:
  CLanguageARB();
  // The login's choice: arabic sets language 1 and the folder "uae\", otherwise language 9 and
  // "english\".
  void SelectInterfaceLanguage(bool arabic);
  bool IsArabic() const { return arabic_; }

 private:
  bool arabic_ = false;
};

#include "ui/LanguageARB.h"

CLanguageARB::CLanguageARB() {
  SelectInterfaceLanguage(false);
}

void CLanguageARB::SelectInterfaceLanguage(bool arabic) {
  arabic_ = arabic;
  interfaceLanguage_ = arabic ? 1 : 9;
  folder_ = arabic ? "uae\\" : "english\\";
}

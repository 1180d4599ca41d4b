#pragma once
// An edit box for an amount: it takes digits only and shows them with "," between groups of three
// ("1,234,567"); its text (GetText) is the digits alone.
#include <cstdint>

#include "ui/UIEditCtrl_Custom.h"

class UIEditCtrl_Currency : public UIEditCtrl_Custom {
 public:
  // Keeps the digits of the text.
  void SetText(const char* text) override;
  // Typed digits; other characters are dropped.
  void InsertText(const char* text) override;
  // The amount (0 for an empty box; at most the largest 64-bit value).
  std::int64_t GetAmount() const;

 protected:
  std::string DrawnText() const override;
  std::size_t DrawnOffset(int textOffset) const override;
};

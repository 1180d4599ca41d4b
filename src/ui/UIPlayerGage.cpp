#include "ui/UIPlayerGage.h"

namespace {
std::int32_t Read(const std::int32_t* p) {
  return p ? *p : 0;
}
}  // namespace

void UIPlayerGage::SetHpPointers(const std::int32_t* current, const std::int32_t* maximum) {
  hpCurrent_ = current;
  hpMaximum_ = maximum;
  ReadValues();
}

void UIPlayerGage::SetSpPointers(const std::int32_t* current, const std::int32_t* maximum) {
  spCurrent_ = current;
  spMaximum_ = maximum;
  ReadValues();
}

void UIPlayerGage::ReadValues() {
  SetHp(hpCurrent_ && hpMaximum_ ? Read(hpCurrent_) : 0, hpCurrent_ && hpMaximum_ ? Read(hpMaximum_) : 0);
  SetSp(spCurrent_ && spMaximum_ ? Read(spCurrent_) : 0, spCurrent_ && spMaximum_ ? Read(spMaximum_) : 0);
}

void UIPlayerGage::OnProcess() {
  ReadValues();
}

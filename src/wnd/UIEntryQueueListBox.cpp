#include "wnd/UIEntryQueueListBox.h"

void UIEntryQueueListBox::AddItemWithValue(const char* text, std::int32_t value) {
  const std::string key = text ? text : "";
  if (!values_.emplace(key, value).second) return;
  AddItem(key.c_str());
}

std::int32_t UIEntryQueueListBox::GetItemValue(int line) const {
  if (line < 0 || line >= GetCount()) return -1;
  const auto it = values_.find(GetItem(line));
  return it == values_.end() ? -1 : it->second;
}

void UIEntryQueueListBox::OnLBtnUp(int, int) {
  const int selected = GetSelected();
  if (selected >= 0 && parent_) parent_->SendMsg(this, kMsgLineChosen, id_, selected);
}

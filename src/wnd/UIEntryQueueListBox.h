#pragma once
// The battleground list of the entry window: a list box whose lines each carry an integer (the entry
// id). A text that is already a line is not added again. Releasing the mouse with a line selected tells
// the parent (message 135: this list's id, the selected line).
#include <cstdint>
#include <map>
#include <string>

#include "ui/UIListBox.h"

class UIEntryQueueListBox : public UIListBox {
 public:
  static constexpr int kMsgLineChosen = 135;

  virtual void AddItemWithValue(const char* text, std::int32_t value);
  // The value of the line's text; -1 when the text carries none.
  virtual std::int32_t GetItemValue(int line) const;

  void OnLBtnUp(int x, int y) override;

 private:
  std::map<std::string, std::int32_t> values_;
};

#pragma once
// A slot frame of a row of slots, knowing its index. Message 13 with 0 draws its bitmap, with 1 nothing.
// A left press sends the parent message 13 with the index, then 6 with its id; a right press 13 with the
// index, then 6 with its id and 211; a double click 6 with 169 (a double click presses first).
#include "ui/UIStaticBitmap.h"
#include "ui/UiControlSupport.h"

class UISlotBitmap : public UIStaticBitmap {
 public:
  explicit UISlotBitmap(int index = 0) : index_(index) {}

  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  bool IsBlank() const { return blank_; }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void OnLBtnDown(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnDraw() override;

 private:
  // Message 13 to the parent, then message 6 with the id and the value, unless the parent deleted this
  // slot on the first.
  void Notify(std::int64_t value);

  int index_;
  bool blank_ = false;
  LifeToken life_;
};

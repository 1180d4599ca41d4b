#pragma once
// A bitmap tab (radio button drawn from bitmaps): id 200. Message 13 with 1 or 0 selects it or not (its
// visual state; a selected tab keeps its pressed look); a press sends the parent message 6 with its id
// and 0. While the pointer is over an unselected tab its state-2 bitmap shows when it has one.
#include "ui/UIStaticBitmap.h"

class UIBmpRadioBtn : public UIStaticBitmap {
 public:
  UIBmpRadioBtn();

  bool IsSelected() const { return state_ != 0; }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnProcess() override;

 protected:
  int DrawnState() const override;

 private:
  bool hover_ = false;
};

#pragma once
// A radio button with a label. Id 200 and group 0 by default. Message 13 with a value sets its checked
// state (its visual state); a press sends the parent message 6 with its id and its group, and the parent
// decides which button of the group is checked. With both bitmaps set the bitmap of its state stands at
// x 0, vertically centred, with the label 3 pixels to its right; without them a round mark drawn from the
// skin's colour chips takes the bitmap's place.
#include <string>

#include "ui/UIWindow.h"

class UIRadioBtn : public UIWindow {
 public:
  static constexpr int kLabelGap = 3;
  static constexpr int kMarkSize = 10;
  static constexpr std::uint32_t kDisabledLabelColour = 0xB5B5B5;

  UIRadioBtn();

  void SetText(const char* label);
  const std::string& Text() const { return label_; }
  void SetBitmaps(const char* checked, const char* unchecked);
  void SetGroup(int group) { group_ = group; }
  int Group() const { return group_; }
  void SetLabelColor(std::uint32_t gdiColour);
  void SetDisabled(bool disabled);
  bool IsDisabled() const { return disabled_; }
  bool IsChecked() const { return state_ != 0; }

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void OnLBtnDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnDraw() override;

 private:
  std::string label_, checked_, unchecked_;
  std::uint32_t labelColour_ = 0x000000;
  int group_ = 0;
  bool disabled_ = false;
};

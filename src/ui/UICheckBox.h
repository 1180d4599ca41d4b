#pragma once
// A two-bitmap check box with an optional label to the right of its bitmap. New boxes are unchecked,
// shown, id 198, user value -1, notify flag off. The checked state is the window's visual state.
#include <string>

#include "ui/UIWindow.h"
#include "ui/UiControlSupport.h"

class UICheckBox : public UIWindow {
 public:
  static constexpr int kLabelGap = 3;
  static constexpr std::uint32_t kLabelColour = 0x000000;
  static constexpr std::uint32_t kDisabledLabelColour = 0xB5B5B5;

  UICheckBox();

  // The bitmaps (interface paths) of both states; the box is sized to the checked bitmap.
  void SetBitmapsAndSize(const char* checked, const char* unchecked);
  // The bitmaps and the label; the size stays the creator's.
  void SetBitmaps(const char* checked, const char* unchecked, const char* label);
  // Unless disabled: the state is stored, the box and its top window redrawn and the parent sent
  // message 6 with the id and the state.
  void SetCheck(int state);
  int GetCheck() const { return state_; }
  // Hidden: not shown, not drawn.
  void SetHidden(bool hidden);
  bool IsHidden() const { return hidden_; }
  void SetDisabled(bool disabled);
  bool IsDisabled() const { return disabled_; }
  void SetNotify(bool notify) { notify_ = notify; }
  void SetUserValue(int value) { userValue_ = value; }
  int UserValue() const { return userValue_; }
  void SetLabel(const char* label);
  // The text the mode's balloon shows below the box while the pointer rests on it (none when empty).
  void SetToolTip(const char* text) { toolTip_ = text ? text : ""; }
  const std::string& ToolTip() const { return toolTip_; }

  // A press flips the state through SetCheck and then, with the notify flag, sends the parent message 2
  // with the user value; nothing while disabled or while a replay plays back.
  void OnLBtnDown(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnDraw() override;

 private:
  std::string checked_, unchecked_, label_, toolTip_;
  int userValue_ = -1;
  bool notify_ = false;
  bool hidden_ = false;
  bool disabled_ = false;
  LifeToken life_;
};

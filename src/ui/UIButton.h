#pragma once
// A button: a press and a release inside it, while it is enabled, send its parent message 6 with the
// button's id and its user value. While the pointer rests on it the tooltip shows in the mode's balloon.
#include <string>

#include "ui/UIWindow.h"

// The cursor the controls show while the pointer is over them.
constexpr int kControlCursorType = 0;

class UIButton : public UIWindow {
 public:
  // Active: shown and enabled; inactive: hidden and disabled.
  virtual void SetActive(bool active);

  void SetToolTip(const char* text) { toolTip_ = text ? text : ""; }
  const std::string& ToolTip() const { return toolTip_; }
  // Disabled alone (still shown): the mouse is ignored.
  void SetDisabled(bool disabled);
  bool IsDisabled() const { return disabled_; }
  void SetUserValue(int value) { userValue_ = value; }
  int UserValue() const { return userValue_; }
  bool IsPressed() const { return pressed_; }

  void OnLBtnDown(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  // The hover look ends when the pointer has left.
  void OnProcess() override;

 protected:
  // Visual states.
  enum : int { kStateNormal = 0, kStateHover = 1, kStatePressed = 2, kStateDisabled = 3 };

  std::string toolTip_;
  int userValue_ = 0;
  bool disabled_ = false;
  bool pressed_ = false;
  bool hover_ = false;
};

#pragma once
// A button showing one frame of a sprite action (palette layers composed around the frame's anchor),
// sized by its creator to the frame (GetFrameWidth / GetFrameHeight). With the animation flag the frame
// advances at every draw (and the button redraws every frame). Its press, double click, move and hover go
// on to its top-level window too, in that window's coordinates; a click sends the parent message 6 with
// its id.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIButton.h"

class CActRes;
class CSprRes;

class UISpriteButton : public UIButton {
 public:
  // Resource names as the resource cache knows them ("이팩트\cart.spr").
  void SetSpriteName(const char* name);
  void SetActName(const char* name);
  void SetAction(int action);
  void SetFrame(int frame);
  void SetAnimate(bool animate) { animate_ = animate; }
  int Action() const { return action_; }
  int Frame() const { return frame_; }
  bool Animates() const { return animate_; }
  // The size of the shown frame's picture (0 without the resources).
  int GetFrameWidth();
  int GetFrameHeight();

  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseMove(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnProcess() override;
  void OnDraw() override;

 private:
  // The shown frame composed: its pixels (0xFFFF00FF where nothing is) and size.
  bool Compose(std::vector<std::uint32_t>& pixels, int& width, int& height);
  // The top-level window and the point in its coordinates; null when this button is the top.
  UIWindow* TopPoint(int x, int y, int& tx, int& ty);

  std::string spriteName_, actName_;
  int action_ = 0;
  int frame_ = 0;
  bool animate_ = false;
  int frameCount_ = 0;  // of the action, as the last composition found it
};

#pragma once
// The status window (window 11): the six base parameters with their bonuses and raise costs, the
// derived combat values, the free status points and the guild name over one background bitmap, read
// from the client state at every draw. Each parameter row has an arrow button (ids 190 to 195, for the
// parameters 13 to 18) that asks the game mode to raise it by one (mode message 30); an arrow shows
// only while the free points cover that parameter's cost (message 35 places them; the status packets
// send it). The window folds to its 17-pixel top (187) and keeps its height before folding in its
// saved record.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
struct WindowInfoRecord;

class UIStatusWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kHeight = 120;
  static constexpr int kFoldedHeight = 17;
  static constexpr int kParameters = 6;
  static constexpr int kFirstRaiseId = 190;
  static constexpr int kFirstParameter = 13;  // strength; 14 agility ... 18 luck
  static constexpr int kRowY[kParameters] = {6, 22, 38, 54, 70, 86};
  static constexpr int kRaiseX = 90;
  static constexpr int kHiddenShift = 340;
  enum : int { kModeMsgRaise = 30, kWndMsgPlaceRaiseButtons = 35 };

  bool ListensToDataChange() override { return true; }
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // A press on the window neither moves nor folds it.
  void OnLBtnDown(int, int) override {}
  void OnLBtnDblClk(int, int) override {}
  void OnMouseHover(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Parameter i (0 strength to 5 luck): its base value, bonus and raise cost.
  static std::int32_t BaseValue(int i);
  static std::int32_t Bonus(int i);
  static std::int32_t RaiseCost(int i);
  // A derived value by its status parameter id (41 to 54); 0 for another id.
  static std::int32_t DerivedValue(int parameter);
  // Whether the free points cover parameter i's raise (a cost of 0 never shows the arrow).
  static bool CanRaise(int i);
  // The hover box under a point: its message text, or 0.
  static int HoverText(int x, int y);

  UIBitmapButton* RaiseButton(int i) const { return raise_[i]; }
  int UnfoldedHeight() const { return unfoldedHeight_; }

  static void Register();

 private:
  void PlaceRaiseButtons();
  void ToggleFold();

  UIBitmapButton* raise_[kParameters] = {};
  int unfoldedHeight_ = kHeight;
  WindowInfoRecord* info_ = nullptr;
  int contentY_ = 0;
  int rightShift_ = 11;
  int leftShift_ = 16;
};

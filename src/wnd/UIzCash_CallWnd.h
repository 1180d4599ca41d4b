#pragma once
// The cash shop's call button (window 190), a small window at the top right of the screen: its one
// button (id 177) asks the server to open the cash shop (request 0x0844), unless an NPC shop (22) or
// the cash shop itself (184) is open. It keeps its place in its info record ("ZCASHCALLWNDINFO").
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
struct WindowInfoRecord;

class UIzCash_CallWnd : public UIFrameWnd {
 public:
  static constexpr int kIdCall = 177;
  static constexpr int kSize = 51;

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIBitmapButton* CallButton() const { return m_button; }

  static void Register();

 private:
  UIBitmapButton* m_button = nullptr;
  WindowInfoRecord* m_infoRecord = nullptr;
};

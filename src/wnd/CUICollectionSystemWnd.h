#pragma once
// The collection slot machine (window 196): the game mode opens it with the draw's value (message 80
// with 0 and the value); a click starts the draw (game message 283, which sends 0x08B5) and the
// server's answer (message 80 with a non-zero first value and the result frame) runs the animation
// from frame 0 every 200 ms until it stands on the result frame; two seconds later the window closes.
// Everything is drawn from one sprite.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class CActRes;
class CSprRes;

class CUICollectionSystemWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 220, kHeight = 180;
  static constexpr int kIdleDelayMs = 15;
  static constexpr int kResultDelayMs = 200;
  static constexpr int kCloseAfterMs = 2000;
  static constexpr int kMsgDraw = 80;
  static constexpr int kModeMsgDraw = 283;
  static constexpr char kActName[] = "collection_slotmachine.act";
  static constexpr char kSprName[] = "collection_slotmachine.spr";

  CUICollectionSystemWnd();

  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  int Action() const { return m_action; }
  int Frame() const { return m_frame; }
  int ResultFrame() const { return m_resultFrame; }
  bool Stopped() const { return m_stopped; }
  std::int32_t DrawValue() const { return m_value; }

  static void Register();

 private:
  const CActRes* m_act = nullptr;
  const CSprRes* m_spr = nullptr;
  int m_action = 0;
  int m_frame = 0;
  int m_delay = kIdleDelayMs;
  std::uint32_t m_lastFrameTime = 0;
  int m_resultFrame = -1;
  bool m_stopped = false;
  std::uint32_t m_stopTime = 0;
  std::int32_t m_value = -1;
};

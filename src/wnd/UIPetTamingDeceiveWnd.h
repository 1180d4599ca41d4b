#pragma once
// The taming slot machine (window 91): the reels of "SlotMachine.act" spin until the player clicks; the
// click asks the server to catch the monster (mode message 149 with the id the window was given), the
// server's result names the frame to stop on (message 80 with its flag set), the reels slow to one
// frame per seven draws and stop there, and two seconds later the window closes.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIPetTamingDeceiveWnd : public UIFrameWnd {
 public:
  static constexpr int kMsgSetStop = 80;  // (flag, value): flag set: the result frame; clear: the id
  static constexpr int kModeCatch = 149;
  static constexpr int kClickStopFrame = 7;
  static constexpr int kResultDivisor = 7;
  static constexpr std::int32_t kHoldMs = 1999;  // closes once more than this has passed on the result

  void OnCreate(int, int) override {}
  void OnProcess() override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The frame the reels show now.
  int Frame() const { return m_divisor > 0 ? m_tick / m_divisor : 0; }
  int Action() const { return m_action; }
  int Divisor() const { return m_divisor; }
  bool Clicked() const { return m_clicked; }
  std::int32_t TargetId() const { return m_itemIndex; }
  // Whether the reels hold on the stop frame.
  bool Holding() const;

  static void Register();

 private:
  // The frame count of the current action, 0 without the animation.
  int FrameCount() const;

  int m_divisor = 1;
  int m_action = 0;
  int m_tick = 0;
  std::int32_t m_itemIndex = 0;
  int m_stopFrame = -1;
  int m_divisorLimit = 10000;
  bool m_clicked = false;
  bool m_resultKnown = false;
  bool m_stamped = false;
  std::uint32_t m_stopStamp = 0;
};

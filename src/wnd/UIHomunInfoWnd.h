#pragma once
// The homunculus window (window 113): the homunculus's name, level, battle values, HP, SP,
// experience, fullness, intimacy and icon item, read from the client state at every redraw, with the
// rename, feed, delete and skill-window buttons. Requests go to the current mode (185 feed or delete,
// 186 rename).
#include "wnd/CompanionWindowBase.h"

class UIBarGraphPlayer;
class UIBarGraph4;

class UIHomunInfoWnd : public CompanionWindowBase {
 public:
  enum : int { kIdSkill = 274, kIdFeed = 275, kIdDelete = 276 };
  enum : int { kModeCommand = 185, kModeRename = 186 };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The message-table text of an intimacy value.
  static int IntimacyText(int intimacy);

  static void Register();

 private:
  void OnButton(int id) override;

  UIBarGraphPlayer* m_hpBar = nullptr;
  UIBarGraphPlayer* m_spBar = nullptr;
  UIBarGraph4* m_expBar = nullptr;
  UIBarGraph4* m_fullnessBar = nullptr;
};

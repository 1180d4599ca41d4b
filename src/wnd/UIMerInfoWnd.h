#pragma once
// The mercenary window (window 125): the mercenary's class title, name, level, battle values, HP, SP,
// the end of its contract and three further values, with the dismiss and skill-window buttons.
// Dismissing sends mode message 187 with 2.
#include <string>

#include "wnd/CompanionWindowBase.h"

class UIBarGraphPlayer;

class UIMerInfoWnd : public CompanionWindowBase {
 public:
  enum : int { kIdSkill = 334, kIdDismiss = 335 };
  enum : int { kModeCommand = 187 };
  static constexpr std::size_t kContractLineBytes = 59;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The title text of a mercenary class.
  static int TitleText(int classId);
  // A time (seconds since 1970) in local time by a date pattern of percent conversions. Only %Y, %y,
  // %m, %d, %H, %I, %M, %S, %p and %% are formatted; a pattern with anything else gives the fixed form
  // "YYYY-MM-DD hh:mm:ss". At most 59 bytes.
  static std::string FormatContractEnd(const char* pattern, std::uint32_t unixSeconds);

  static void Register();

 private:
  void OnButton(int id) override;

  UIBarGraphPlayer* m_hpBar = nullptr;
  UIBarGraphPlayer* m_spBar = nullptr;
};

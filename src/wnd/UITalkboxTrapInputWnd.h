#pragma once
// The trap text prompt (window 84): the text to store in a ground trap skill before it is placed.
// Message 68 hands it the pending skill (skill id, target x, target y, level); OK or Enter sends mode
// message 131 with a TrapTextRequest, cancel only closes; Escape leaves it open. Every request makes a
// new window.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIEditCtrl;

// What mode message 131 points at.
struct TrapTextRequest {
  std::int32_t skillId = 0;
  std::int32_t targetX = 0;
  std::int32_t targetY = 0;
  std::int32_t level = 0;  // 0: the player's level of the skill
  const char* text = "";
};

class UITalkboxTrapInputWnd : public UIFrameWnd {
 public:
  static constexpr int kMsgSkill = 68;
  static constexpr int kModeTrapText = 131;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIEditCtrl* TextField() const { return m_text; }

  static void Register();

 private:
  UIEditCtrl* m_text = nullptr;
  std::int32_t m_values[4] = {};
};

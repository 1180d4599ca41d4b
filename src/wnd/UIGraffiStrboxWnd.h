#pragma once
// The graffiti text prompt (window 101): the text a graffiti skill writes on the ground. Message 68
// hands it the pending skill (skill id, cell x, cell y, level); OK (or Enter) sends game mode message
// 131 with a TrapTextRequest of those values and the text typed (at most 20 bytes); OK and cancel
// close it. Every request makes a new window.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIEditCtrl;

class UIGraffiStrboxWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280, kHeight = 120;
  static constexpr int kMsgSkill = 68;
  static constexpr int kModeGroundText = 131;
  static constexpr int kMaxBytes = 20;
  static constexpr int kTextPrompt = 436;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIEditCtrl* Edit() const { return m_edit; }

  static void Register();

 private:
  std::int32_t m_graffitiArgs[4] = {};
  UIEditCtrl* m_edit = nullptr;
};

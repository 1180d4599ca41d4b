#pragma once
// The automatic reply prompt (window 116): edits the text sent back to whispers while the player is
// away. OK (or Enter) makes the text typed the client state's automatic reply, says so in the chat,
// gives the keyboard focus to the first edit line of the open windows and closes the window.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIEditCtrl;

class UIAutoMessageWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280, kHeight = 48;
  static constexpr int kMaxBytes = 100;
  static constexpr int kTextPrompt = 944, kTextSet = 942;
  static constexpr std::uint32_t kSetColour = 0x64FFFF;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIEditCtrl* Edit() const { return m_edit; }

  static void Register();

 private:
  UIEditCtrl* m_edit = nullptr;
};

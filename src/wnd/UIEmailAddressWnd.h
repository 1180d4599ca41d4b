#pragma once
// The character name prompt of the character selection (the window manager's modal e-mail address
// window, no window id): an edit line and OK. Any of its buttons ends the modal loop with its id; OK
// (or Enter) first sends the login mode message 10012 with the text typed.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIEditCtrl;

class UIEmailAddressWnd : public UIFrameWnd {
 public:
  static constexpr int kMaxBytes = 49;
  static constexpr int kTextPrompt = 2370;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIEditCtrl* Edit() const { return m_edit; }

  // The window manager's e-mail address window is this window.
  static void Register();
  static void Unregister();

 private:
  UIEditCtrl* m_edit = nullptr;
};

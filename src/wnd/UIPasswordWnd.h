#pragma once
// The password prompt of a private chat room (window 29): a masked field of at most 8 bytes and OK.
// Message 47 names the room; OK (or Enter) asks the current mode to join that room with the typed
// password (mode message 45) and closes the prompt.
#include <cstdint>

#include "wnd/UIItemDropCntWnd.h"

class UIEditCtrl;
class UIStaticText;

class UIPasswordWnd : public UIItemDropCntWnd {
 public:
  static constexpr int kWidth = 176, kHeight = 46;
  static constexpr int kPasswordMaxBytes = 8;
  static constexpr int kMsgSetRoom = 47;
  static constexpr int kModeJoinRoom = 45;
  static constexpr int kTextPrompt = 15;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // Only keeps the flag: the amount window's showing reads a drag this prompt has nothing to do with.
  void SetShow(bool shown) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UIEditCtrl* PasswordEdit() const { return m_passwordEdit; }
  UIStaticText* PromptText() const { return m_promptText; }
  std::int32_t RoomId() const { return m_roomId; }

  static void Register();

 private:
  UIEditCtrl* m_passwordEdit = nullptr;
  UIStaticText* m_promptText = nullptr;
  std::int32_t m_roomId = 0;
};

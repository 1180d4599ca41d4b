#pragma once
// The amount prompt: a prompt line, a number field and an OK button. Its opener constructs it, sizes
// it 182 x 46, places it, adds it to the window manager and sends it 80 (the mode message to send),
// 29 (the prompt text) and 81 (the first number). OK (or Enter) sends the current mode the kept
// message with the number typed; any button, and Escape, closes the window.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIEditCtrl;
class UIStaticText;

class UICntWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 182, kHeight = 46;
  // Its own message: the first number (29 and 80 are the shared text and answer messages).
  static constexpr int kMsgSetNumber = 81;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The leading decimal number of a text after an optional sign (0 without one), saturated to the
  // 32-bit range.
  static std::int32_t ParseAmount(const std::string& text);

  // Makes the prompt the way the game mode's player menu and the chat-ban list open it: sized,
  // placed at (ScreenCenteredX (200), ScaleToScreenHeight (200)), added to the manager, then sent 80
  // with the mode message, 29 with the text and 81 with 1.
  static UICntWnd* Open(int modeMessage, const char* text);
  // The window manager's amount prompt (UIWindowMgr::OpenAmountPrompt) is this window.
  static void Register();
  static void Unregister();

  UIEditCtrl* NumberField() const { return m_number; }
  UIStaticText* PromptLine() const { return m_prompt; }
  int ModeMessage() const { return m_modeMessage; }

 private:
  UIEditCtrl* m_number = nullptr;
  UIStaticText* m_prompt = nullptr;
  int m_modeMessage = 0;
};

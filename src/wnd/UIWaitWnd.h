#pragma once
// The wait window (window 6): a text on the message-box picture while a request is pending, with a
// cancel button. The button starts behind the text viewer, out of reach; message 88 moves it to the
// bottom edge, where it can be pressed. Cancel sends the current mode message 10021 (the login mode
// gives up the wait). Every request makes a new window.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UITextViewer;

class UIWaitWnd : public UIFrameWnd {
 public:
  static constexpr int kModeCancelWait = 10021;
  static constexpr int kTextPleaseWait = 121;
  static constexpr int kWrapBytes = 38;
  static constexpr int kButtonBottomGap = 5;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // 6 with 170: the mode's 10021; 88: the cancel button centred along the bottom edge; the wait text
  // message (kWndMsgWaitText): SetMessage.
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The viewer emptied, then the text wrapped at 38 bytes.
  void SetMessage(const char* text);

  UITextViewer* Viewer() const { return m_textViewer; }
  UIBitmapButton* CancelButton() const { return m_cancelButton; }

  static void Register();

 private:
  UITextViewer* m_textViewer = nullptr;
  UIBitmapButton* m_cancelButton = nullptr;
};

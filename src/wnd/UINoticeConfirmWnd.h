#pragma once
// The notice confirmation (window 20): a question on the message-box picture with OK and cancel. OK
// (and Enter) sends the current mode the message it was given with message 80 (28 until then), cancel
// sends the mode's quit (2). The login road opens it before the server list; closed by the window
// manager (Escape) before it was answered, it answers as its OK, so the road goes on rather than
// standing without a window. Every request makes a new window.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UITextViewer;

class UINoticeConfirmWnd : public UIFrameWnd {
 public:
  static constexpr int kDefaultAnswer = 28;
  static constexpr int kTextQuestion = 0;
  static constexpr int kWrapBytes = 38;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  int AnswerMessage() const { return m_answerMsg; }
  UITextViewer* Viewer() const { return m_textViewer; }

  static void Register();

 private:
  UITextViewer* m_textViewer = nullptr;
  int m_answerMsg = kDefaultAnswer;
  bool m_answered = false;
};

#pragma once
// A plain framed message box: a title (message 3700 when none is given), an optional icon, the body
// text in a text viewer and a button set (0: OK; 2: OK and Cancel; 4: Cancel; others: none). A button
// press calls the function mapped to its id or tells the owner (message 6 with value1 473 and the
// button id), then the box goes. Message 57 replaces the body text. No window id opens it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "ui/UIFrameWnd.h"

class UITextViewer;

class UINormalMB : public UIFrameWnd {
 public:
  enum : int {
    kMsgSetText = 57,  // (text)
  };
  static constexpr int kAnswerTag = 473;
  enum ButtonSet : int { kButtonsOk = 0, kButtonsOkCancel = 2, kButtonsCancel = 4 };
  enum : int { kIdPairOk = 172, kIdPairCancel = 173 };

  void Setup(UIWindow* owner, const char* text, int buttonSet, bool enterIsOk, const char* title, int width,
             int height, const char* iconBitmap);
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  const std::string& Title() const { return m_title; }
  const std::string& Text() const { return m_text; }
  UITextViewer* Viewer() const { return m_viewer; }
  // The functions that answer a button instead of the owner.
  std::map<int, std::function<void()>>& ButtonFunctions() { return m_functions; }

 private:
  UIWindow* m_owner = nullptr;
  UITextViewer* m_viewer = nullptr;
  std::string m_text;
  std::string m_title;
  std::map<int, std::function<void()>> m_functions;
};

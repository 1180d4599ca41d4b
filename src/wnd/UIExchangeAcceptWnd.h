#pragma once
// The base of the accept-or-refuse prompts: OK (169) and cancel (170) buttons, a text viewer over the
// message-box picture, Enter pressing OK; it keeps the window-info record it is given (message 34)
// and writes its position back into it.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UITextViewer;
struct WindowInfoRecord;

class UIExchangeAcceptWnd : public UIFrameWnd {
 public:
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void StoreInfo() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UITextViewer* Viewer() const { return m_viewer; }

 protected:
  UITextViewer* m_viewer = nullptr;
  WindowInfoRecord* m_info = nullptr;
};

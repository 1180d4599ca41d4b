#pragma once
// The help window of the battleground entry queue (window 211): nine lines of help text and a close
// button (id 0). The entry window's help button opens and closes it.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UITextViewer;

class UIEntryQueueHelpWnd : public UIFrameWnd {
 public:
  enum : int { kIdCloseHelp = 0 };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  UITextViewer* Viewer() const { return viewer_; }

  static void Register();

 private:
  UITextViewer* viewer_ = nullptr;
};

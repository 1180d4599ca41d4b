#pragma once
// The party booking help window (window 173): the booking script's help text ("GetPartyBookingHelp")
// in a text viewer under the title; the close button closes it.
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UITextViewer;

class UIPartyBookingHelpWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 320, kHeight = 199;
  enum : int { kIdClose = 186 };
  enum : int { kTextTitle = 1716 };

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  UITextViewer* Viewer() const { return m_viewer; }

  static void Register();

 private:
  UITextViewer* m_viewer = nullptr;
};

#pragma once
// The window manager's answers to the application core (the core's IWindowMgrLink): manager messages,
// the logo bitmap, the refresh after a lost display, and the mode base's balloon text window.
#include "app/core/WindowMgrLink.h"

class CWindowMgrCoreLink : public IWindowMgrLink {
 public:
  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override;
  void DrawBitmap(const char* name, int x, int y) override;
  void RefreshAllWindows() override;

  void* BalloonCreate() override;
  void BalloonBringToTop(void* balloon) override;
  void BalloonSet(void* balloon, const char* text, std::uint32_t gdiColour, std::uint8_t flag) override;
  void BalloonSize(void* balloon, int& width, int& height) override;
  void BalloonMove(void* balloon, int x, int y) override;
  void BalloonPostDestroy(void* balloon) override;
};

#pragma once
// What the application core (the mode base, the scheduler's notices) asks of the window manager, which
// sits in a higher layer. The window manager installs its link at start-up; until one is installed,
// the calls do nothing (no windows, no balloon).
#include <cstdint>
#include <string>

// Window manager messages sent by the core.
enum : int {
  kWndMsgChatLine = 1,      // v1 the text (const char*), v2 the colour (0xRRGGBB)
  kWndMsgCursorType = 15,   // v1 the cursor type
  kWndMsgCursorFrame = 16,  // v1 the cursor frame
};

class IWindowMgrLink {
 public:
  virtual ~IWindowMgrLink() = default;

  virtual std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                               std::int64_t v4);
  // Draws a bitmap of the resource cache with its top-left corner at (x, y) (the fade-out's logo).
  virtual void DrawBitmap(const char* name, int x, int y);
  // Redraws every window's surface (after the display's surfaces were restored).
  virtual void RefreshAllWindows();
  // An error the system could not show in a box of its own, in the interface's message box (OK only)
  // over the client's windows, run until it is answered. False when no box can be run now (no
  // window manager, no running mode, another box running): the caller keeps the text for later.
  virtual bool RunErrorBox(const char* title, const char* text);
  // The texts the shown windows drew, one a line (beside a dumped screenshot); "" without windows.
  virtual std::string DrawnTexts();

  // The balloon text window of the mode base (a window the window manager owns once made); null when
  // it cannot be made. The colour is a GDI colour (0x00BBGGRR).
  virtual void* BalloonCreate();
  virtual void BalloonBringToTop(void* balloon);
  virtual void BalloonSet(void* balloon, const char* text, std::uint32_t gdiColour, std::uint8_t flag);
  virtual void BalloonSize(void* balloon, int& width, int& height);
  virtual void BalloonMove(void* balloon, int x, int y);
  virtual void BalloonPostDestroy(void* balloon);
};

// The link in use; SetWindowMgrLink(nullptr) restores the one that does nothing. The caller keeps
// ownership.
IWindowMgrLink& WindowMgrLink();
void SetWindowMgrLink(IWindowMgrLink* link);

#pragma once
// The base of the login and the game mode: the eight operations through which the mode controller
// drives a mode, and what both modes show on screen (cursor, balloon text, screenshot requests).
#include <cstdint>
#include <string>

// Mode messages handled by the base.
enum : int { kModeMsgQuit = 2, kModeMsgScreenshot = 68 };

class CMode {
 public:
  CMode();
  virtual ~CMode();
  virtual int Run();
  virtual void OnInit(const char* worldName);
  virtual void OnExit();
  virtual void OnUpdate();
  virtual void PumpFrame(int flag);
  virtual std::int64_t SendMsg(int message, std::int64_t v1 = 0, std::int64_t v2 = 0, std::int64_t v3 = 0,
                               std::int64_t v4 = 0);
  virtual void OnChangeState(int state);

  void SetCursorType(int type);
  void DrawCursor();
  int ShowBalloonNotice(const char* text, int x, int y, std::uint32_t rgb, std::uint8_t flag);
  void ExpireBalloonNotice();
  void ClearBalloonNotice();
  void UpdateHook() {}

  // The cursor frame: u whole 24 ms units since the cursor clock, n frames in the type's action.
  // Sets restartClock for the button-driven types while the left button is up.
  static int ComputeCursorFrame(int type, std::uint32_t units, int frameCount, int leftButtonState,
                                bool& restartClock);
  // Copies a balloon text (at most 511 bytes, never cutting a double-byte character) with "_" turned
  // into blanks.
  static void CopyBalloonText(const char* text, char (&out)[512]);
  // Where a balloon of the given size is placed on the screen.
  static void PlaceBalloon(int x, int y, int width, int height, int screenW, int screenH, int& outX, int& outY);

  std::int32_t subState = 0;
  std::int32_t subStateCounter = 0;
  std::int32_t nextSubState = -1;
  std::int32_t fadeInPending = 0;
  std::int32_t loopFlag = 1;
  std::int32_t status = 1;
  void* balloon = nullptr;
  std::uint32_t balloonTime = 0;
  std::uint32_t cursorClock = 0;
  std::int32_t screenshotRequest = 0;
  float cursorOffsetX = 0.0f, cursorOffsetY = 0.0f;
  std::string screenshotText;
  std::int32_t cursorType = 0;
  std::int32_t cursorFrame = 0;
};

#pragma once
// The base of the login and the game mode: the eight operations through which the mode controller
// drives a mode, and what both modes show on screen (cursor, balloon text, screenshot requests).
#include <cstdint>
#include <ctime>
#include <string>

class CActRes;
struct ActLayer;
class CSprRes;
struct SpritePalette;
class CTexture;

// The local time now, from the wall-clock port (screenshot stamps, the hourly notice).
std::tm LocalTimeNow();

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
  // Called in both modes' per-frame passes: error boxes that the system could not show are shown here,
  // drawn by the interface (core/ErrorBox.h).
  void UpdateHook();

  // Once a frame, after the frame's drawing was queued: starts a pending fade-in (with the music) and
  // queues the black screen of a running one.
  void FadeIn();
  // When a run loop ends: fades the music and the last picture out to black, with the logo when asked.
  void FadeOut(int showLogo);
  // After a frame was presented: writes the requested screenshot.
  void TakeScreenshot();

  // Queues the layers of an action frame as screen quads at (x, y). angle 0.0 draws unrotated, any other
  // angle is truncated to whole degrees.
  static void DrawActSprite(int x, int y, const CActRes* act, const CSprRes* spr, int action, int frame,
                            float scale, float angle, std::uint32_t colour, unsigned flags);
  // Queues one screen quad of a texture rectangle (texture coordinates of the image, scaled to the
  // surface), rotated about its centre by angle whole degrees.
  // One image of a sprite (kind 0 palette images, 1 true-colour images) as a screen quad at (x, y), placed,
  // scaled and mirrored by the layer's offset, scale and mirror flag; the layer's own image is not used.
  // palette null: the sprite's own.
  static void DrawSpriteImage(int x, int y, const CSprRes* spr, int imageKind, int imageIndex,
                              const ActLayer& layer, float scale, float angle, std::uint32_t colour,
                              const SpritePalette* palette, unsigned flags);
  static void DrawTexturedQuad(int left, int top, int right, int bottom, int angle, float rhw,
                               std::uint32_t colour, CTexture* texture, float leftU, float topV, float rightU,
                               float bottomV);
  static void DrawItemIcon();

  // The screenshot's stamp text for a local time ("" when service type 0 has no selected character).
  static std::string ScreenshotStamp(const std::tm& local, int serviceType, int characterId);
  // A character id written as letters, one per decimal digit (the low nine digits).
  static std::string CharacterIdLetters(std::uint32_t id);

  // The start of the running fade, shared by fade-in and fade-out.
  static std::uint32_t fadeStartTime;
  // The number of the next screenshot name tried, for the whole run.
  static int screenshotCounter;

  // The cursor frame: u whole 24 ms units since the cursor clock, n frames in the type's action.
  // Sets restartClock for the button-driven types while the left button is up.
  static int ComputeCursorFrame(int type, std::uint32_t units, int frameCount, int leftButtonState,
                                bool& restartClock);
  // Copies a balloon text (at most 511 bytes, never cutting a double-byte character) with "_" turned
  // into blanks.
  static void CopyBalloonText(const char* text, char (&out)[512]);
  // Where a balloon of the given size is placed on the screen.
  static void PlaceBalloon(int x, int y, int width, int height, int screenW, int screenH, int& outX,
                           int& outY);

  std::int32_t subState = 0;
  std::int32_t subStateCounter = 0;
  std::int32_t nextSubState = -1;
  bool fadeInPending = false;
  bool loopFlag = true;
  std::int32_t status = 1;
  void* balloon = nullptr;
  std::uint32_t balloonTime = 0;
  std::uint32_t cursorClock = 0;
  bool screenshotRequest = false;
  float cursorOffsetX = 0.0f, cursorOffsetY = 0.0f;
  std::string screenshotText;
  std::int32_t cursorType = 0;
  std::int32_t cursorFrame = 0;
};

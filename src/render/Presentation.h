#pragma once
// The end of a drawn frame: counting it, sampling the frame rate, showing the back buffer, saving it as
// a screenshot, and the after-scene overlays of the game mode.
#include <cstdint>
#include <string>

#include "render/RenderGlobals.h"

class CBitmapRes;
class CSurface;

class CFramePresenter {
 public:
  CFramePresenter();
  // Frame number + 1, the frame-rate sample, the back buffer's depth and pitch noted, then the display
  // device's present; a failed present restores the render target.
  std::int32_t Present(bool wait);
  // The back buffer as a 24-bit BMP or a JPEG file with the logo in the bottom-right corner (a missing
  // logo leaves the corner as it is). False when the back buffer cannot be read or the file written.
  bool SaveScreenshotBmp(const std::string& path, const CBitmapRes* logo);
  bool SaveScreenshotJpeg(const std::string& path, const CBitmapRes* logo);
  void ResetFrameStats();
  // A debugging aid: the frame rate since the sample time, the atlas cache's unused textures, drawn as
  // text on the back buffer. Nothing in the game calls it; `velmoria --frame-stats` draws it every frame.
  void DrawFrameStats();
  // The frame rate DrawFrameStats shows: frames counted x 1000 / (now - sample time), 0 when no time has
  // passed. More than a second into the sample with an even count, the count and the elapsed time are
  // both halved (the sample time moves forward by half), so the figure follows the recent frames.
  float SampleFrameStats(std::uint32_t now);
  // The display device's copies of the render target (the mode base's fade uses them).
  void SaveRenderTarget();
  void RestoreRenderTarget();

  std::int32_t frameNumber = 0;
  std::int32_t bitsPerPixel = 0;
  std::int32_t framesCounted = 0;
  std::uint32_t sampleTime = 0;
  std::int32_t framesPerSecond = 0;
  std::int32_t backBufferPitch = 0;

 private:
  bool Capture(std::string& error);
};

extern CFramePresenter g_presenter;
// FrameStatsRequested and DumpScreenshotsRequested (`velmoria --frame-stats`, `--dump-screenshots`):
// RenderGlobals.h.

// A surface's pixels as a JPEG file.
bool SaveSurfaceAsJpeg(const CSurface& surface, const std::string& path);

// A surface for a full-screen picture: a texture of format 0 when it fits the device's largest texture,
// else a plain surface of the screen's size.
CSurface* CreateScreenSurface(int width, int height);

// The back buffer as it is now, written as a binary PPM file (8-bit channels widened by the device's
// own conversion) with a comment line "# loss R G B": the low bits of each channel that a 16-bit back
// buffer does not hold. The program writes it beside each screenshot when asked (--dump-screenshots),
// so that a check can compare the screenshot's pixels with the device's. False when it cannot.
bool DumpBackBufferPpm(const std::string& path);

// The hourly age-rating notice: state 0 hidden, 1 fading in or shown, 2 fading out; alpha 0..220.
// Once per drawn frame: Begin moves the state at the local time and answers whether the notice shows;
// Advance then steps the alpha (only when the notice can be drawn). Step does both.
struct AgeNotice {
  int state = 0;
  int alpha = 0;
  bool Begin(int minute, int second);
  void Advance();
  bool Step(int minute, int second);
};
extern AgeNotice g_ageNotice;

// TeamScores and MapShowsTeamScores: RenderGlobals.h.
// Where the score digits go: for each team the units digit's x and, when the score has two digits, the
// tens digit's x (else -1), and the digits. Scores of 100 and more show their last two digits.
struct ScoreDigits {
  int unitsX = 0;
  int tensX = -1;
  int units = 0;
  int tens = 0;
};
void LayoutScoreDigits(int scoreA, int scoreB, int screenWidth, ScoreDigits out[2]);

#pragma once
// The end of a drawn frame: counting it, sampling the frame rate, showing the back buffer, saving it as
// a screenshot, and the after-scene overlays of the game mode.
#include <cstdint>
#include <string>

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

// A surface's pixels as a JPEG file.
bool SaveSurfaceAsJpeg(const CSurface& surface, const std::string& path);

// A surface for a full-screen picture: a texture of format 0 when it fits the device's largest texture,
// else a plain surface of the screen's size.
CSurface* CreateScreenSurface(int width, int height);

// The hourly age-rating notice: state 0 hidden, 1 fading in or shown, 2 fading out; alpha 0..220.
// Steps once per drawn frame at the given local time; true when the notice is drawn this frame.
struct AgeNotice {
  int state = 0;
  int alpha = 0;
  bool Step(int minute, int second);
};
extern AgeNotice g_ageNotice;

// The two team scores (-1: none), written by the packet handlers and reset at map load.
extern int TeamScores[2];
// Where the score digits go: for each team the units digit's x and, when the score has two digits, the
// tens digit's x (else -1), and the digits. Scores of 100 and more show their last two digits.
struct ScoreDigits {
  int unitsX = 0;
  int tensX = -1;
  int units = 0;
  int tens = 0;
};
void LayoutScoreDigits(int scoreA, int scoreB, int screenWidth, ScoreDigits out[2]);

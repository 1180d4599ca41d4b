#pragma once
// The playback bar (window id 187), shown while a replay file plays: start and pause (one of them in
// sight), stop, end, faster and slower, a progress bar that jumps ahead when clicked, and lines with the
// played and total time, the speed and the player's location. Its buttons send the current mode
// messages 277 to 282; the speed reset and the jumps go to the replay stream directly. 197 x 138.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UIReplayBarGraph;
class UIReplayButton;
class UIStaticText;

class UIReplayControlWnd : public UIFrameWnd {
 public:
  enum : int {
    kModePlay = 277,
    kModePause = 278,
    kModeStop = 279,
    kModeFaster = 280,
    kModeSlower = 281,
    kModeEnd = 282
  };
  enum : int { kTextTimes = 1955, kTextSpeedFirst = 1956, kTextSpeedOther = 1963 };
  static constexpr int kInfoLines = 4;
  // Jumps go at most this far (per mille of the length).
  static constexpr int kMaxSeekPerMille = 990;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnProcess() override;
  bool ListensToDataChange() override { return true; }
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Times, speed and location from the stream and the client state.
  void UpdateInfoTexts();

  // Line 1 to 4 (line 3 is never filled).
  const std::string& InfoLine(int line) const;
  UIReplayButton* StartButton() const { return m_startButton; }
  UIReplayButton* PauseButton() const { return m_pauseButton; }
  UIReplayBarGraph* ProgressBar() const { return m_progressBar; }
  bool Paused() const { return m_paused != 0; }

  // The speed's text number (1956 to 1962, 1963 for a speed outside the steps).
  static int SpeedTextNumber(float speed);
  // The game mode's location line: "Location: %s ( %d , %d )" of the world (its file name less the
  // ".rsw") and the player's cell.
  static std::string LocationLine();
  static void Register();

 private:
  void ReadStreamValues();
  void Swap();
  void Seek(int clicked, int current);

  UIReplayButton* m_startButton = nullptr;
  UIReplayButton* m_pauseButton = nullptr;
  std::uint8_t m_paused = 0;
  UIBitmapButton* m_stopButton = nullptr;
  UIBitmapButton* m_endButton = nullptr;
  UIBitmapButton* m_fasterButton = nullptr;
  UIBitmapButton* m_slowerButton = nullptr;
  UIReplayBarGraph* m_progressBar = nullptr;
  UIStaticText* m_info[kInfoLines] = {};
  // The stream's playback clock and total length, read at every pass for the progress bar.
  std::int32_t m_clock = 0;
  std::int32_t m_total = 0;
};

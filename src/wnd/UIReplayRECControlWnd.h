#pragma once
// The recording bar (window id 198), shown while the player may record play: start and stop, a blinking
// indicator with the elapsed time, a setup panel with the ten recording options and the replay
// manager's two options, and, when the player asked to name recordings, a line for the file name. Its
// buttons send the current mode messages 275 (start recording) and 276 (stop); the options go to the
// replay stream and manager directly. 194 x 34, 194 x 200 with the setup panel open.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;
class UIReplayButton;
class UIStaticBitmap;
class UIStaticText;
struct WindowInfoRecord;

class UIReplayRECControlWnd : public UIFrameWnd {
 public:
  // Panel states.
  enum : int { kStateIdle = 0, kStateRecording = 1, kStateSetup = 2, kStateNameEntry = 3 };
  enum : int {
    kIdStart = 405,
    kIdStop = 406,
    kIdNameStart = 407,
    kIdOptions = 408,
    kIdSetupClose = 409,
    kIdClose = 410,
  };
  // Its own messages: keep the bar's position for the replay stream; show the recording time again.
  enum : int { kMsgSavePosition = 87, kMsgRecordTime = 116 };
  enum : int { kModeStartRecording = 275, kModeStopRecording = 276 };
  enum : int {
    kTextOptionsTitle = 1971,
    kTextNameHint = 1972,
    kTextHeading1 = 1973,
    kTextHeading2 = 1974,
    kTextFirstTip = 1977,
    kTextFirstOption = 3077,
    kTextFirstManagerOption = 3087,
  };
  static constexpr int kOptionCount = 10;
  static constexpr int kManagerOptionCount = 2;
  static constexpr int kIndicators = 5;
  static constexpr int kNameMaxBytes = 80;
  static constexpr int kBarWidth = 194;
  static constexpr int kBarHeight = 34;
  static constexpr int kSetupHeight = 200;
  // The time text is brought up to date at most every this many milliseconds.
  static constexpr std::uint32_t kTimeTextStepMs = 200;
  // The time text's least width, and the widest time it shows ("%03d:%02d:%02d").
  static constexpr int kTimeTextWidth = 50;
  static constexpr const char* kTimeTextWidest = "000:00:00";

  explicit UIReplayRECControlWnd(int panelState);

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void StoreInfo() override;
  bool ListensToDataChange() override { return true; }
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Shows the controls of the panel state, hides the others.
  void LayoutForState();
  // Message 116: the indicator's frame and, every 200 ms, the elapsed time.
  void UpdateRecordTime();
  // Shows the indicator picture of the clock's quarter second.
  void AnimateIndicator();

  int PanelState() const { return m_panelState; }
  UICheckBox* OptionBox(int index) const;
  UICheckBox* ManagerBox(int index) const;
  std::uint8_t OptionFlag(int index) const;
  UIEditCtrl* NameEdit() const { return m_nameEdit; }
  UIStaticText* TimeText() const { return m_timeText; }
  UIStaticBitmap* Indicator(int picture) const;
  UIWindow* ButtonById(int id) const;

  static void Register();

 private:
  void OnButton(int id);
  void OnOptionBox(UIWindow* sender, int checked);
  void HideAll();

  std::int32_t m_panelState = 0;
  UIReplayButton* m_startButton = nullptr;
  UIReplayButton* m_stopButton = nullptr;
  UIBitmapButton* m_nameStartButton = nullptr;
  UIBitmapButton* m_optionsButton = nullptr;
  UIBitmapButton* m_setupCloseButton = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
  UIStaticBitmap* m_indicators[kIndicators] = {};
  UIStaticText* m_timeText = nullptr;
  UIStaticText* m_optionsTitle = nullptr;
  std::uint32_t m_lastUpdate = 0;
  UICheckBox* m_optionBoxes[kOptionCount] = {};
  std::uint8_t m_optionFlags[kOptionCount] = {};
  UICheckBox* m_managerBoxes[kManagerOptionCount] = {};
  std::uint8_t m_managerFlags[kManagerOptionCount] = {};
  UIEditCtrl* m_nameEdit = nullptr;
  WindowInfoRecord* m_infoRecord = nullptr;
};

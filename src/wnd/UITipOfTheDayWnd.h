#pragma once
// The tip of the day (window 38): one tip of the tip list in a text viewer, with back, next and close
// buttons and the "open at start-up" check box. The tip shown first is a random one; back and next wrap
// around the list. The check box's state is the start-up setting and is written to the registry value
// "SHOWTIPSATSTARTUP" at once.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/UIFrameWnd.h"

class UICheckBox;
class UITextViewer;

class UITipOfTheDayWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280, kHeight = 180;
  static constexpr int kIdBack = 231;
  static constexpr int kTextTitle = 174, kTextHeading = 175, kTextShowAtStart = 176;
  static constexpr int kWrapBytes = 38;
  static constexpr const char* kRegistryValue = "SHOWTIPSATSTARTUP";

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  // 6: 186 closes, 198 (state) the start-up setting, 203 next tip, 231 previous tip; 29 with a tip
  // (const std::vector<std::string>*) shows it.
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Writes the flag as the DWORD "SHOWTIPSATSTARTUP" under the program's key (made when missing);
  // nothing when the key cannot be made.
  static void SaveShowFlag(int flag);

  int TipIndex() const { return m_tipIndex; }
  int ShowAtStartup() const { return m_showAtStartup; }
  UITextViewer* Viewer() const { return m_textViewer; }
  UICheckBox* ShowCheck() const { return m_showCheck; }

  static void Register();

 private:
  void ShowTip(int index);

  UITextViewer* m_textViewer = nullptr;
  int m_tipIndex = 0;
  int m_showAtStartup = 0;
  UICheckBox* m_showCheck = nullptr;
};

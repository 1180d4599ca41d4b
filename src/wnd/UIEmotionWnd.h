#pragma once
// The chat shortcut window (window 86): the ten chat shortcut texts that the keys Alt + 1 to Alt + 0
// send, in ten labelled edit lines, and a button (268) that opens and closes the emotion list (87),
// whose clicks fill the focused line. Enter in a line, and the window's destruction, save every line
// into the client state's shortcut texts and the registry (values "0" to "9" under "\ShortCutList").
#include <cstdint>

#include "ui/UIFrameWnd.h"

class UIEditCtrl2;
class UIStaticText;
struct WindowInfoRecord;

class UIEmotionWnd : public UIFrameWnd {
 public:
  static constexpr int kLines = 10;
  // What a line takes: the longest text the shortcut texts read back from the registry (49 bytes and
  // the terminating zero), so that a text typed is stored whole or refused as it is typed.
  static constexpr int kLineBytes = 49;
  enum : int { kIdView = 268 };

  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The text into line `index`, or with -1 into the line that has the keyboard focus (none: nothing).
  void SetEditText(const char* text, int index);
  // Every line into the shortcut texts (a line left empty keeps its text) and the registry.
  void SaveTexts();

  UIEditCtrl2* Line(int i) const { return lines_[i]; }
  UIStaticText* Label(int i) const { return labels_[i]; }

  static void Register();

 private:
  UIStaticText* labels_[kLines] = {};
  UIEditCtrl2* lines_[kLines] = {};
  WindowInfoRecord* record_ = nullptr;
};

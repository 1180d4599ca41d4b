#pragma once
// The replay file selection window (window id 186): the replay files of the "Replay" folder, the header
// of the selected one in five lines, and the way into its playback (mode message 10027), back to the
// normal login (10025) or out of the program. A file recorded on another server type than the
// client's is refused, unless the client runs on a local server. 280 x 311.
#include <cstdint>
#include <string>

#include "ui/UIFrameWnd.h"

class UIBitmapButton;
class UIReplayListBox;
class UIStaticText;

class UISelectReplayDataWnd : public UIFrameWnd {
 public:
  enum : int { kIdExit = 206, kIdNormalLogin = 385 };
  enum : int {
    kTextServer = 1964,
    kTextCharacter = 1965,
    kTextMap = 1966,
    kTextDate = 1967,
    kTextLength = 1968,
    kTextUnreadable = 1969,
    kTextOtherServer = 1970,
  };
  static constexpr int kInfoLines = 5;
  // Every information line is formatted into a 100-byte buffer.
  static constexpr std::size_t kInfoLineBytes = 99;
  // The server type the client plays every recording on.
  static constexpr int kLocalServerType = 2;

  void OnCreate(int width, int height) override;
  void OnDraw() override;
  void OnDestroy() override {}
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // Fills the information lines from the header of the selected file.
  void ShowReplayInfo();

  UIReplayListBox* List() const { return m_list; }
  UIBitmapButton* ExitButton() const { return m_exitButton; }
  // Line 1 to 5.
  const std::string& InfoLine(int line) const;

  // The name of a recording's server type ("" outside 0 to 5).
  static const char* ServerTypeName(int serverType);
  static void Register();

 private:
  void SetInfo(int line, const std::string& text);
  void ClearInfo();
  void OnPlay();
  void OnBackToLogin();
  void OnQuit();

  UIReplayListBox* m_list = nullptr;
  UIBitmapButton* m_exitButton = nullptr;
  UIStaticText* m_info[kInfoLines] = {};
};

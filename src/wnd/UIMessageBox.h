#pragma once
// The modal box in which the client tells the user something or asks a yes/no question. Windows and
// modes never make it themselves: the window manager's RunModalMessageBox makes it through the maker
// that Register installs, fills it with Setup and runs the mode's frames until one of its buttons sets
// the manager's modal result. Kinds: 0 an OK button (169), 2 yes (172) and no (173), 4 a cancel button
// (170), any other (1) no button, which only Enter (170), Escape or the end of the program closes
// (BoxKind, core/WindowMessages.h).
#include <string>

#include "ui/UIFrameWnd.h"

class UITextViewer;

class UIMessageBox : public UIFrameWnd {
 public:
  // The text area's lines hold width / 7.5 bytes (37 in a 280-pixel box); message 57's hold 38.
  static int LineBytes(int width) { return width * 2 / 15; }

  // Builds the box: title, text, size, place, text area, buttons and default ids.
  void Setup(const char* text, int kind, bool defaultYes, const char* title, int width, int height);

  // 0 / 1: the default OK / cancel button; 6: the button's id becomes the modal result (a box that is
  // not the running modal box closes instead); 57: the text area shows the new text.
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void OnDraw() override;
  void OnDestroy() override {}

  const std::string& Title() const { return m_title; }
  const std::string& ShownText() const { return m_shownText; }
  UITextViewer* TextViewer() const { return m_textViewer; }

  // Installs the maker of the window manager's message boxes (SetMessageBoxMaker); Unregister removes it.
  static void Register();
  static void Unregister();

 private:
  UITextViewer* m_textViewer = nullptr;
  std::string m_textTemplate;
  std::string m_shownText;
  std::string m_title;
};

#pragma once
// The window manager's answers to the application core (the core's IWindowMgrLink): manager messages,
// the logo bitmap, the refresh after a lost display, and the mode base's balloon text window; and to
// the drop-down controls (IComboBoxLink): windows by id and the drop-down list window 26.
#include <memory>

#include "core/WindowMgrLink.h"
#include "ui/UIComboBox.h"

class UITransBalloonText;

class CWindowMgrCoreLink : public IWindowMgrLink {
 public:
  CWindowMgrCoreLink();
  ~CWindowMgrCoreLink() override;

  std::int64_t SendMsg(int message, std::int64_t v1, std::int64_t v2, std::int64_t v3,
                       std::int64_t v4) override;
  void DrawBitmap(const char* name, int x, int y) override;
  void RefreshAllWindows() override;
  // The interface's message box (OK), 400 x 150, run until it is answered.
  bool RunErrorBox(const char* title, const char* text) override;
  std::string DrawnTexts() override;

  // The mode's one balloon: made 8 x 8 on top of the windows. The mode keeps the pointer as a handle;
  // a balloon that went with the windows (a mode change, a map change) is made again when the mode
  // next shows it, so the handle never reaches a destroyed window.
  void* BalloonCreate() override;
  void BalloonBringToTop(void* balloon) override;
  // The flag, the text in lines of 35 bytes, the text colour, no second colour, the background
  // 0x88000000.
  void BalloonSet(void* balloon, const char* text, std::uint32_t gdiColour, std::uint8_t flag) override;
  void BalloonSize(void* balloon, int& width, int& height) override;
  void BalloonMove(void* balloon, int x, int y) override;
  void BalloonPostDestroy(void* balloon) override;

  static constexpr std::uint32_t kBalloonBackground = 0x88000000u;

 private:
  // The balloon alive now, or a new one.
  UITransBalloonText* Balloon();
  // The balloon alive now (null when it went); its destructor clears the slot.
  std::shared_ptr<UITransBalloonText*> slot_;
};

class CComboBoxMgrLink : public IComboBoxLink {
 public:
  UIWindow* FindWindow(int windowId) override;
  void CloseWindow(int windowId) override;
  // Window 26 made, given the control's lines (message 31), its selection (40) and its window's id as
  // the owner of the choice (83), sized to the control's width and up to eight lines of 16 pixels and
  // placed under the control; null while no class makes window 26.
  UIWindow* OpenDropList(UIComboBoxDefWnd* control) override;
};

#pragma once
// The window manager's answers to the layers below the windows (the core's IWindowMgrLink): manager
// messages, chat lines, modal boxes and the pending chat text, the refreshes, the logo bitmap and the
// wallpaper's place, windows found, messaged and redrawn by id, the loading window's percentage, and
// the mode base's balloon text window; and to the drop-down controls (IComboBoxLink): windows by id and
// the drop-down list window 26. A window that is not open answers as if closed (the party booking
// list's questions: no match, no alarm).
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
  void AddChatLine(const char* text, std::uint32_t colour, int kind) override;
  int RunModalMessageBox(const char* text, int kind, const char* title) override;
  void SetPendingChatText(const char* text) override;
  void RefreshItemWindows() override;
  void RefreshDataWindows() override;
  void RefreshGuildWindows() override;
  void RefreshAllWindows() override;
  void DrawBitmap(const char* name, int x, int y) override;
  void RecenterWallpaper() override;
  void RenderWindows() override;

  bool IsWindowOpen(int windowId) override;
  std::int64_t SendToWindow(int windowId, int message, std::int64_t v1, std::int64_t v2,
                            std::int64_t v3) override;
  void RedrawWindow(int windowId) override;
  // The manager's display mode value (0 without a manager).
  int DisplayMode() override;
  // Manager message 4: the loading window's message 17 with the percentage ("map load 33%" in the
  // trace).
  void ShowLoadingPercent(int percent) override;
  // The basic information window's class lays the open window out again (a class request).
  void ReapplyBasicInfoLayout() override;
  bool SeekPartyListMatches(const PartyBookingEntry& entry) override;
  void SeekPartyListNewRecruitment() override;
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
  // The size of the boxes the layers below ask for.
  static constexpr int kBoxWidth = 280;
  static constexpr int kBoxHeight = 120;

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

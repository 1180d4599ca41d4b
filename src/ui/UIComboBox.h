#pragma once
// The list of a drop-down (the control inside the drop-down window, id 26): message 31 adds a line, 40
// selects an index (clamped to the lines), 83 names the window that receives the choice, 18 / 19 move
// the selection. Enter (message 0) and a press and release on one line choose: the owner window gets
// message 39 with the selected index, then the drop-down window 26 is closed when it is open. A resize
// recomputes the scroll bar (as every list box does).
// The combo box reaches windows by id through a link the window manager installs.
#include <cstdint>

#include "ui/UIListBox.h"
#include "ui/UiControlSupport.h"

class UIComboBoxDefWnd;

// What the drop-downs ask of the window manager. The default knows no window: a choice reaches nobody
// and no list window opens.
class IComboBoxLink {
 public:
  virtual ~IComboBoxLink() = default;
  // The open window of that id, or null.
  virtual UIWindow* FindWindow(int windowId);
  // Closes the window of that id when it is open.
  virtual void CloseWindow(int windowId);
  // Opens the drop-down list window (26) for a drop-down control: filled with its lines and selection,
  // placed under it, the chosen row sent back to the control as message 39. Null when none opens.
  virtual UIWindow* OpenDropList(UIComboBoxDefWnd* control);
};
// The link in use; SetComboBoxLink(nullptr) restores the default. The caller keeps ownership.
IComboBoxLink& ComboBoxLink();
void SetComboBoxLink(IComboBoxLink* link);

class UIComboBox : public UIListBox {
 public:
  int OwnerId() const { return ownerId_; }
  // Sends the owner message 39 with the selected index, then closes window 26.
  void Choose();

  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnUp(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;

 private:
  int ownerId_ = 0;
  int pressedLine_ = -1;
  LifeToken life_;
};

#pragma once
// The two quick slots (window 159): the client state's shortcut table entries 36 and 37, the shortcut
// bar's siblings (UIShortCutWnd.h) with the bar's slot rules, one row of two slots, no hot keys and
// plainer tooltips. A stored skill level is shown and used as it is (no capping). The window manager
// places it by the script's "GetWindowInfo", hands it its rectangle ("QUICKSLOTWNDINFO", message 34)
// and shows and hides it with the bar.
#include <cstdint>

#include "state/ClientState.h"
#include "ui/UIFrameWnd.h"

struct WindowInfoRecord;

class UIQuikSlotWnd : public UIFrameWnd {
 public:
  static constexpr int kSlots = 2;
  static constexpr int kDefaultWidth = 77, kDefaultHeight = 34;
  static constexpr int kDefaultFromRight = 124;
  static constexpr int kTextItemTooltip = 183;

  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void StoreInfo() override;
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The slot (0 or 1) under a window point, or -1.
  int HitTest(int x, int y) const;
  static int GetSlotX(int column) { return 5 + 29 * column; }
  static constexpr int kIconY = 5;

  int HoveredColumn() const { return m_hoverColumn; }
  ShortcutSlot ShownSlot(int column) const;

  static void Register();

 private:
  void Refresh();
  void AdoptRecord(WindowInfoRecord* record);

  int m_hoverColumn = -1;
  WindowInfoRecord* m_info = nullptr;
  ShortcutSlot m_shown[kSlots];
};

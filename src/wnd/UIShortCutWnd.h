#pragma once
// The skill and item shortcut bar (window 36): one to four rows of nine slots, the client state's
// shortcut table entries 0 to 35 (index = row x 9 + column). A slot is used by a double click or by its
// hot key (the window manager's message 41), filled by dropping a skill or an inventory item on it, and
// emptied by dragging its skill off onto a free spot of the bar (or anywhere outside a window). Every
// change goes to the client state, which sends it to the server at once (game message 253). The bar
// redraws every frame, with the running cooldowns over its skill icons. The hot-key message 14 (3,
// shown) walks hidden, one to four rows, hidden; the grip adds and takes rows. The window manager shows
// and hides it together with the quick slots (SetWindowVisible 36) and keeps its rectangle
// ("SHORTCUTWNDINFO", message 34).
#include <cstdint>

#include "state/ClientState.h"
#include "ui/UIFrameWnd.h"

class UIResizer;
class UIBitmapButton;
struct WindowInfoRecord;

class UIShortCutWnd : public UIFrameWnd {
 public:
  static constexpr int kWidth = 280;
  static constexpr int kColumns = 9;
  static constexpr int kMaxRows = 4;
  static constexpr int kRowHeight = 33;
  static constexpr int kSlotStep = 29;
  static constexpr int kMaxRecordHeight = 136;
  static constexpr int kDefaultX = 185, kDefaultY = 300, kDefaultHeight = 34;
  // The bar's own arguments of message 14.
  static constexpr int kCycleRows = 3;
  static constexpr int kTextItemTooltip = 184;

  bool ListensToDataChange() override { return true; }
  void OnDrop(int x, int y, const ItemDragObject* dragObject) override;
  void StoreInfo() override;
  void SetShow(bool shown) override;
  void OnCreate(int width, int height) override;
  void OnProcess() override;
  void OnDraw() override;
  void OnLBtnDown(int x, int y) override;
  void OnLBtnDblClk(int x, int y) override;
  void OnMouseHover(int x, int y) override;
  void OnRBtnDown(int x, int y) override;
  std::int64_t SendMsg(UIWindow* sender, int message, std::int64_t v1 = 0, std::int64_t v2 = 0,
                       std::int64_t v3 = 0, std::int64_t v4 = 0) override;

  // The column (0-8) under a window point, or -1. Sets the hovered row (-1 in a gap between rows) and
  // the client state's current shortcut row (which a gap leaves at the row above it).
  int HitTest(int x, int y);
  // The place of a slot's icon in the window; false (and -1, -1) when its row is not shown.
  bool GetSlotPos(int slot, int& x, int& y) const;
  static int IconX(int slot) { return 5 + kSlotStep * (slot % kColumns); }
  static int IconY(int slot) { return 4 + kRowHeight * (slot / kColumns); }

  int Rows() const { return m_rows; }
  int HoveredColumn() const { return m_hoverColumn; }
  int HoveredRow() const { return m_hoverRow; }
  // The slot as the bar shows it.
  ShortcutSlot ShownSlot(int slot) const;

  static void Register();

 private:
  // Reads every slot again from the client state (message 23).
  void Refresh();
  void UseSlot(int column, int row);
  // Message 14: the hot key's row cycle or the grip.
  void ChangeRows(int kind, std::int64_t a, std::int64_t b);
  void AdoptRecord(WindowInfoRecord* record);
  void StartMove(int x, int y);
  int CurrentRow() const { return g_clientState.m_shortcutRow; }

  ShortcutSlot m_shown[kShortcutBarSlots];
  int m_slotCount = kShortcutBarSlots;
  int m_hoverColumn = -1;
  UIResizer* m_resizer = nullptr;
  UIBitmapButton* m_closeButton = nullptr;
  int m_maxRows = kMaxRows;
  int m_rows = 1;
  int m_hoverRow = -1;
  WindowInfoRecord* m_info = nullptr;
};

#include "wnd/UIMakeTargetProcessWnd.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "res/BitmapRes.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayRecords.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/ItemNameRuns.h"

namespace {

constexpr int kProcessTextName = 426;
constexpr int kProcessTextMaterials = 427;
constexpr std::int32_t kProcessNoMaterialFirst = 994, kProcessNoMaterialLast = 1000;
constexpr std::int32_t kProcessDragFromInventory = 1;
constexpr int kProcessOkFromRight = 91, kProcessCancelFromRight = 46, kProcessButtonFromBottom = 24;
constexpr int kProcessButtonBarVariant = 2;
constexpr char kProcessButtonBar[] = "basic_interface\\btnbar_right2.bmp";
constexpr int kProcessSlotPitch = 32, kProcessSlotLeft = 4, kProcessSlotWidth = 30;
constexpr int kProcessSlotTopFromBottom = 56, kProcessSlotBottomFromBottom = 32;
constexpr int kProcessNameX = 16, kProcessNameWidth = 240;
constexpr int kProcessLinesY = 42, kProcessLinePitch = 20;
constexpr std::uint32_t kProcessTextColour = 0x000000, kProcessShadowColour = 0xFFFFFF;
constexpr std::uint16_t kProcessRecordBegin = 22000, kProcessRecordEnd = 22001, kProcessRecordTarget = 22002;

InventoryItem ClearedItem() {
  InventoryItem item;
  item.Clear();
  return item;
}

bool SlotFilled(const InventoryItem& slot) {
  return slot.index != 0;
}

void RefreshInventoryWindow() {
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    if (UIWindow* inventory = mgr->GetWindow(kItemWnd)) inventory->SendMsg(nullptr, kWndMsgReadDataAgain);
}

}  // namespace

UIMakeTargetProcessWnd::UIMakeTargetProcessWnd() {
  for (InventoryItem& slot : m_slots) slot.Clear();
}

bool UIMakeTargetProcessWnd::TakesNoMaterials() const {
  return m_target >= kProcessNoMaterialFirst && m_target <= kProcessNoMaterialLast;
}

InventoryItem UIMakeTargetProcessWnd::GetSlotAt(int x, int y) const {
  if (TakesNoMaterials()) return ClearedItem();
  if (y <= Height() - kProcessSlotTopFromBottom || y >= Height() - kProcessSlotBottomFromBottom)
    return ClearedItem();
  for (int i = 0; i < kSlotCount; ++i) {
    const int left = kProcessSlotLeft + kProcessSlotPitch * i;
    if (x >= left && x <= left + kProcessSlotWidth) return m_slots[static_cast<std::size_t>(i)];
  }
  return ClearedItem();
}

void UIMakeTargetProcessWnd::OnCreate(int width, int height) {
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - kProcessOkFromRight, height - kProcessButtonFromBottom);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - kProcessCancelFromRight,
                     height - kProcessButtonFromBottom);
  defaultOkId = kIdOk;
}

void UIMakeTargetProcessWnd::OnDraw() {
  const int top = DrawTitleBar(false, "", 0);
  DrawBackground(top, 0, "");
  DrawButtonBar(kProcessButtonBarVariant, 0, 1);
  if (!TakesNoMaterials()) {
    const CBitmapRes* bar = LoadUiBitmap(UiPath(kProcessButtonBar));
    const int barHeight = bar ? bar->height : 0;
    for (int i = 0; i < kSlotCount; ++i) {
      const int x = kProcessSlotLeft + kProcessSlotPitch * i;
      DrawItemSlotBack(*this, x, Height() - barHeight - 32);
      const InventoryItem& slot = m_slots[static_cast<std::size_t>(i)];
      if (SlotFilled(slot)) DrawItemIcon(*this, x + 4, Height() - barHeight - 28, slot, false);
    }
  }
  InventoryItem target = ClearedItem();
  target.SetItemId(m_target);
  target.identified = 1;
  target.refine = 0;
  for (const auto& [y, text] : {std::pair<int, int>{2, kProcessTextName}, {22, kProcessTextMaterials}}) {
    const int end =
        DrawItemNameLines(*this, kProcessNameX, y, target, kProcessTextColour, kProcessNameWidth, false);
    const char* line = GetMessageText(text);
    PrintTextShadowed(end, y, line, static_cast<int>(std::strlen(line)), kProcessTextColour,
                      kProcessShadowColour);
  }
  int y = kProcessLinesY;
  for (const char* line : FindMetalProcessGroup(m_target)) {
    if (!line) continue;
    PrintText(kProcessNameX, y, line, 0, 0, kDefaultFontHeight, kProcessTextColour);
    y += kProcessLinePitch;
  }
}

void UIMakeTargetProcessWnd::OnDrop(int, int, const ItemDragObject* drag) {
  // A target that takes no materials takes nothing, but the drag ends all the same: left on the
  // cursor, the item would go wherever the next click lands (onto the ground).
  if (drag && drag->sourceWindow == kProcessDragFromInventory && !TakesNoMaterials()) {
    InventoryItem* empty = nullptr;
    bool exclusiveHeld = false;
    for (InventoryItem& slot : m_slots) {
      if (!SlotFilled(slot)) {
        if (!empty) empty = &slot;
      } else if (slot.IsCraftingElementAdditive()) {
        exclusiveHeld = true;
      }
    }
    if (empty) {
      const std::int32_t index = drag->index;
      const InventoryItem item = g_clientState.GetInventoryItemByIndex(index);
      const bool exists = index != 0 && item.index == index && !item.itemId.empty();
      if (exists && item.IsCraftingAdditive() && (!exclusiveHeld || !item.IsCraftingElementAdditive())) {
        *empty = item;
        empty->count = 1;
        g_clientState.RemoveInventoryItem(index, 1);
        RefreshInventoryWindow();
        Invalidate();
      }
    }
  }
  gamewnd::SendToMode(kModeEndDrag);
}

void UIMakeTargetProcessWnd::OnLBtnDown(int x, int y) {
  const InventoryItem slot = GetSlotAt(x, y);
  if (SlotFilled(slot)) {
    // The slot keeps its item until the inventory takes it back (message 75).
    gamewnd::SendToMode(kModeDragByName, gamewnd::ValueOf(slot.itemId.c_str()));
    return;
  }
  UIFrameWnd::OnLBtnDown(x, y);
}

void UIMakeTargetProcessWnd::GiveBackAll() {
  for (InventoryItem& slot : m_slots) {
    if (!SlotFilled(slot)) continue;
    g_clientState.AddInventoryItem(slot, true);
    slot.Clear();
  }
  RefreshInventoryWindow();
}

void UIMakeTargetProcessWnd::OnDestroy() {
  // Only the client's list is put right: the windows are going, so none is refreshed.
  for (InventoryItem& slot : m_slots) {
    if (!SlotFilled(slot)) continue;
    g_clientState.AddInventoryItem(slot, true);
    slot.Clear();
  }
  UIFrameWnd::OnDestroy();
}

std::int64_t UIMakeTargetProcessWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                             std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice: {
      RecordReplayWindowEvent(static_cast<int>(v1), static_cast<int>(v2), static_cast<int>(v3),
                              static_cast<int>(v4));
      if (v1 == kIdOk) {
        // The materials stay out of the inventory: the server's answer updates it.
        const std::array<InventoryItem, kSlotCount> slots = m_slots;
        gamewnd::SendToMode(kModeMakeItem, m_target, gamewnd::ValueOf(slots.data()));
        for (InventoryItem& slot : m_slots) slot.Clear();  // the server's now, not given back
        dialogwnd::CloseWindow(kMakeTargetProcessWnd);
      } else if (v1 == kIdCancel) {
        const std::array<InventoryItem, kSlotCount> slots = m_slots;
        gamewnd::SendToMode(kModeMakeItem, 0, gamewnd::ValueOf(slots.data()));
        GiveBackAll();
        dialogwnd::CloseWindow(kMakeTargetProcessWnd);
      }
      return 0;
    }
    case kMsgTarget:
      m_target = static_cast<std::int32_t>(v1);
      Invalidate();
      return 0;
    case kMsgTakeMaterial: {
      const char* text = gamewnd::TextOf(v1);
      if (!text) return 0;
      for (int i = kSlotCount - 1; i >= 0; --i) {
        InventoryItem& slot = m_slots[static_cast<std::size_t>(i)];
        if (!SlotFilled(slot) || slot.itemId != text) continue;
        g_clientState.AddInventoryItem(slot, true);
        slot.Clear();
        RefreshInventoryWindow();
        Invalidate();
        break;
      }
      return 0;
    }
    case kWndMsgStateRecords:
      if (v1 && v2 > 0)
        WalkReplayRecords(reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1)),
                          static_cast<std::size_t>(v2), kProcessRecordBegin, kProcessRecordEnd,
                          [this](std::uint16_t id, const std::uint8_t* data, std::uint32_t n) {
                            if (id != kProcessRecordTarget) return;
                            std::int32_t target = 0;
                            if (data) std::memcpy(&target, data, std::min<std::size_t>(n, sizeof target));
                            SendMsg(this, kMsgTarget, target);
                          });
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIMakeTargetProcessWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, kProcessRecordBegin);
  AppendBytes(out, MakeReplayRecord(kProcessRecordTarget, &m_target, sizeof m_target));
  dialogwnd::AppendRecord(out, kProcessRecordEnd);
}

void UIMakeTargetProcessWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIMakeTargetProcessWnd; };
  RegisterWindowClass(kMakeTargetProcessWnd, std::move(cls));
}

#include "wnd/UIItemIdentifyWnd.h"

#include <algorithm>
#include <cstdint>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "game/handlers/PacketView.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "ui/ReplayRecords.h"
#include "ui/UIScrollBar.h"
#include "ui/UiControlSupport.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/ItemNameRuns.h"

namespace {

constexpr int kTextIdentifyTitle = 521;
constexpr int kListBarFromRight = 15, kListBarY = 34, kListBarLengthLess = 55;
constexpr int kListOkFromRight = 92, kListCancelFromRight = 46, kListButtonFromBottom = 24;
constexpr int kListHitLeft = 3, kListHitRightLess = 14, kListHitTop = 33;
constexpr int kListSelectionX = 5, kListSelectionUp = 3, kListSelectionWidthLess = 24;
constexpr int kListSelectionHeight = 30;
constexpr int kListIconX = 8, kListNameX = 40, kListNameRightLess = 18;
constexpr int kListWheelStepMax = 3;
constexpr int kListButtonBarVariant = 2;
constexpr int kListDefaultX = 220, kListDefaultY = 140;
// A list packet's length is 16 bits: at most this many indexes fit.
constexpr std::size_t kListPacketMaxEntries = (0xFFFF - 4) / 2;
enum : std::uint16_t {
  kIdentifyRecordBegin = 22300,
  kIdentifyRecordEnd = 22301,
  kIdentifyRecordPacket = 22303,
  kIdentifyListPacket = 0x0177,
};

}  // namespace

void UIItemIdentifyWnd::StoreInfo() {
  StoreWindowRect(*this, m_infoRecord);
}

void UIItemIdentifyWnd::OnCreate(int width, int height) {
  m_title = GetMessageText(kTextIdentifyTitle);
  m_firstRow = 0;
  m_selected = -1;
  m_columns = 1;
  m_visibleRows = 4;
  m_scrolling = 0;
  m_scrollBar = new UIScrollBar;
  m_scrollBar->Create(width - kListBarFromRight, kListBarY, UIScrollBar::kVertical,
                      height - kListBarLengthLess);
  AddChild(m_scrollBar);
  UpdateScroll();
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - kListOkFromRight, height - kListButtonFromBottom);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - kListCancelFromRight,
                     height - kListButtonFromBottom);
  defaultOkId = kIdOk;
  // The server waits for an answer to its list: Escape answers with the cancel form, as the cancel
  // button does, rather than closing the list in silence.
  defaultCancelId = kIdCancel;
}

void UIItemIdentifyWnd::UpdateScroll() {
  const int columns = std::max(m_columns, 1);
  const int count = static_cast<int>(m_entries.size());
  const int rows = (count + columns - 1) / columns;
  const int overflow = rows - m_visibleRows;
  m_scrolling = overflow > 0 ? 1 : 0;
  if (!m_scrollBar) return;
  if (m_scrolling) {
    m_scrollBar->SetRange(overflow, m_visibleRows, rows);
    m_firstRow = std::clamp(m_firstRow, 0, rows - m_visibleRows);
    m_scrollBar->SetPos(m_firstRow);
  } else {
    m_firstRow = 0;
    m_scrollBar->SetRange(0, m_visibleRows, rows);
  }
  m_scrollBar->Invalidate();
}

int UIItemIdentifyWnd::GetEntryIndexAt(int x, int y) const {
  if (x <= kListHitLeft || x > width_ - kListHitRightLess || y <= kListHitTop ||
      y >= m_visibleRows * kRowHeight + kFirstRowY)
    return -1;
  const int index = (m_firstRow + (y - kFirstRowY) / kRowHeight) * std::max(m_columns, 1);
  return index >= 0 && index < static_cast<int>(m_entries.size()) ? index : -1;
}

InventoryItem UIItemIdentifyWnd::GetEntryAt(int index, bool& found) const {
  found = index >= 0 && index < static_cast<int>(m_entries.size());
  if (found) return m_entries[static_cast<std::size_t>(index)];
  InventoryItem none;
  none.Clear();
  return none;
}

InventoryItem UIItemIdentifyWnd::GetSelectedEntry(bool& found) const {
  return GetEntryAt(m_selected, found);
}

int UIItemIdentifyWnd::Scroll(int rows) {
  const int before = m_firstRow;
  const int count = static_cast<int>(m_entries.size());
  const int columns = std::max(m_columns, 1);
  const int last = std::max((count + columns - 1) / columns - m_visibleRows, 0);
  const long long wanted = static_cast<long long>(m_firstRow) + rows;
  m_firstRow = static_cast<int>(std::clamp<long long>(wanted, 0, last));
  if (m_firstRow != before) {
    UpdateScroll();
    Invalidate();
  }
  return m_firstRow - before;
}

void UIItemIdentifyWnd::DrawSelection(int row) {
  const int y = kFirstRowY + kRowHeight * row;
  FillRect(kListSelectionX, y - kListSelectionUp, width_ - kListSelectionWidthLess, kListSelectionHeight,
           ColorChipArgb(6, 2));
}

void UIItemIdentifyWnd::DrawRows() {
  const int columns = std::max(m_columns, 1);
  const int first = m_firstRow * columns;
  const int last = std::min(static_cast<int>(m_entries.size()), first + m_visibleRows * columns);
  for (int index = first; index < last; ++index) {
    const int row = (index - first) / columns;
    const int y = kFirstRowY + kRowHeight * row;
    if (index == m_selected) DrawSelection(row);
    const InventoryItem& item = m_entries[static_cast<std::size_t>(index)];
    DrawItemIcon(*this, kListIconX, y, item, false);
    // The name as coloured runs (a crafted item's maker highlighted), wrapped onto two lines when long.
    DrawItemNameLines(*this, kListNameX, y, item, 0x000000, width_ - kListNameX - kListNameRightLess, true);
  }
}

void UIItemIdentifyWnd::OnDraw() {
  UpdateTitle();
  const int bar = DrawTitleBar(false, m_title.c_str(), 0);
  DrawBackground(bar, 0, "");
  DrawButtonBar(kListButtonBarVariant, 0, 1);
  DrawRows();
}

void UIItemIdentifyWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) {
    UIFrameWnd::OnLBtnDown(x, y);
    return;
  }
  // During playback the selection comes from the recorded clicks.
  if (dialogwnd::PlayingBack()) return;
  const int selected = GetEntryIndexAt(x, y);
  if (selected == m_selected) return;
  m_selected = selected;
  Invalidate();
}

void UIItemIdentifyWnd::OnLBtnDblClk(int x, int y) {
  OnLBtnDown(x, y);
  if (y > kTitleStripBottom) SendMsg(this, kWndMsgNotice, kIdOk);
}

void UIItemIdentifyWnd::OnRBtnUp(int, int) {}

void UIItemIdentifyWnd::OnWheel(int delta) {
  if (!m_scrolling || delta == 0) return;
  const int step = WheelRows(m_visibleRows, kListWheelStepMax);
  SendMsg(this, kWndMsgScrollRows, delta < 0 ? step : -step);
}

void UIItemIdentifyWnd::AddEntry(std::int64_t, std::int64_t v2) {
  InventoryItem item = g_clientState.GetInventoryItemByIndex(static_cast<std::int32_t>(v2));
  m_entries.push_back(std::move(item));
}

void UIItemIdentifyWnd::Answer(int button) {
  const int own = Id();
  if (button == kIdOk) {
    if (m_selected < 0) return;
    bool found = false;
    const InventoryItem entry = GetSelectedEntry(found);
    dialogwnd::CloseWindow(own);
    if (found) gamewnd::SendToMode(kModeAnswer, entry.index);
  } else if (button == kIdCancel) {
    dialogwnd::CloseWindow(own);
    gamewnd::SendToMode(kModeAnswer, -1);
  }
}

void UIItemIdentifyWnd::WriteListPacket(std::vector<std::uint8_t>& out, std::uint16_t begin,
                                        std::uint16_t record, std::uint16_t end,
                                        std::uint16_t packetId) const {
  const std::size_t count = std::min(m_entries.size(), kListPacketMaxEntries);
  std::vector<std::uint8_t> packet(4 + 2 * count, 0);
  const auto put16 = [&packet](std::size_t at, std::uint32_t v) {
    packet[at] = static_cast<std::uint8_t>(v);
    packet[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  put16(0, packetId);
  put16(2, static_cast<std::uint32_t>(packet.size()));
  for (std::size_t i = 0; i < count; ++i) put16(4 + 2 * i, static_cast<std::uint32_t>(m_entries[i].index));
  dialogwnd::AppendRecord(out, begin);
  AppendBytes(out, MakeReplayRecordFromBytes(record, packet));
  dialogwnd::AppendRecord(out, end);
}

bool UIItemIdentifyWnd::ReadListPacket(const std::uint8_t* data, std::uint32_t length, std::uint16_t begin,
                                       std::uint16_t record, std::uint16_t end,
                                       std::vector<std::uint8_t>& packet) {
  bool found = false;
  WalkReplayRecords(data, length, begin, end,
                    [&](std::uint16_t id, const std::uint8_t* bytes, std::uint32_t n) {
                      if (id != record) return;
                      packet.assign(bytes, bytes + n);
                      found = true;
                    });
  return found;
}

void UIItemIdentifyWnd::RestoreState(const std::uint8_t* data, std::uint32_t length) {
  std::vector<std::uint8_t> packet;
  if (!ReadListPacket(data, length, kIdentifyRecordBegin, kIdentifyRecordPacket, kIdentifyRecordEnd, packet))
    return;
  if (CGameMode* mode = dialogwnd::GameMode())
    mode->OnIdentifyList(PacketView(packet.data(), static_cast<int>(packet.size())));
}

std::int64_t UIItemIdentifyWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice: {
      const int button = static_cast<int>(v1);
      if (button != kIdOk && button != kIdCancel) return 0;
      RecordReplayWindowEvent(button, static_cast<int>(v2), 0, m_selected);
      // During playback the row recorded with the click is the selection.
      if (dialogwnd::PlayingBack())
        m_selected = v4 >= 0 && v4 < static_cast<std::int64_t>(m_entries.size()) ? static_cast<int>(v4) : -1;
      Answer(button);
      return 0;
    }
    case kWndMsgScrollRows:
      return Scroll(static_cast<int>(std::clamp<std::int64_t>(v1, -0xFFFF, 0xFFFF)));
    case kWndMsgPageUp:
      return Scroll(-PageRows(m_visibleRows));
    case kWndMsgPageDown:
      return Scroll(PageRows(m_visibleRows));
    case kMsgAdd:
      AddEntry(v1, v2);
      SendMsg(this, kMsgLayout);
      return 0;
    case kWndMsgInfoRecord:
      dialogwnd::KeepInfoRecord(*this, m_infoRecord, v1, width_, height_, X(), Y());
      return 0;
    case kMsgLayout:
      UpdateScroll();
      Invalidate();
      return 0;
    case kMsgEmpty:
      m_entries.clear();
      m_selected = -1;
      m_firstRow = 0;
      UpdateScroll();
      Invalidate();
      return 0;
    case kWndMsgStateRecords:
      if (v1 && v2 > 0)
        RestoreState(reinterpret_cast<const std::uint8_t*>(static_cast<std::intptr_t>(v1)),
                     static_cast<std::uint32_t>(std::min<std::int64_t>(v2, UINT32_MAX)));
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UIItemIdentifyWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  WriteListPacket(out, kIdentifyRecordBegin, kIdentifyRecordPacket, kIdentifyRecordEnd, kIdentifyListPacket);
}

void UIItemIdentifyWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* {
    return dialogwnd::MakeSized(new UIItemIdentifyWnd, id, kWidth, kHeight, kListDefaultX, kListDefaultY);
  };
  RegisterWindowClass(kItemIdentifyWnd, std::move(cls));
}

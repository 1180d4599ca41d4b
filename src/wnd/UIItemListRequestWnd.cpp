#include "wnd/UIItemListRequestWnd.h"

#include <algorithm>
#include <cstring>

#include "core/CoreGlobals.h"
#include "core/MsgStringTable.h"
#include "core/WindowMessages.h"
#include "state/InventoryItem.h"
#include "ui/ReplayRecords.h"
#include "ui/UIListBox.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kItemListX = 12, kItemListY = 22;
constexpr int kItemListOkFromRight = 91, kItemListCancelFromRight = 46, kItemListButtonFromBottom = 24;
constexpr int kItemListGrey = 240;
constexpr int kItemListButtonBarVariant = 2;

}  // namespace

UIItemListRequestWnd::UIItemListRequestWnd(int windowId, int titleMessage, RecordIds records,
                                           std::uint32_t entrySize)
    : m_windowId(windowId), m_titleMessage(titleMessage), m_records(records), m_entrySize(entrySize) {}

void UIItemListRequestWnd::OnCreate(int width, int height) {
  m_listBox = new UIListBox;
  m_listBox->Create(kItemListX, kItemListY, width - 2 * kItemListX, height - 55, 0);
  m_listBox->SetBackColor(kItemListGrey, kItemListGrey, kItemListGrey);
  // A double click on a row reaches this window as a press of OK with the row.
  m_listBox->SetId(kIdOk);
  AddChild(m_listBox);
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - kItemListOkFromRight, height - kItemListButtonFromBottom);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - kItemListCancelFromRight,
                     height - kItemListButtonFromBottom);
  defaultOkId = kIdOk;
}

void UIItemListRequestWnd::OnDraw() {
  const int top = DrawTitleBar(true, GetMessageText(m_titleMessage), 0);
  DrawBackground(top, 0, "");
  DrawButtonBar(kItemListButtonBarVariant, 0, 1);
}

void UIItemListRequestWnd::AddRow(std::int32_t itemId) {
  m_itemIds.push_back(itemId);
  InventoryItem item;
  item.Clear();
  item.SetItemId(itemId);
  item.identified = 1;
  item.refine = 0;
  m_listBox->AddItem(item.GetDisplayName().c_str());
}

void UIItemListRequestWnd::Close() const {
  dialogwnd::CloseWindow(m_windowId);
}

void UIItemListRequestWnd::Press(int control, std::int64_t v2, std::int64_t v3, std::int64_t v4) {
  RecordReplayWindowEvent(control, static_cast<int>(v2), static_cast<int>(v3), m_listBox->GetSelected());
  if (control == kIdOk) {
    if (ReplayPlayback) {
      // Playback repeats the recorded choice, whatever row is selected now; a recorded row the list
      // does not have (a damaged file) is no row, so nothing is chosen for it.
      m_listBox->SetSelected(v4 >= 0 && v4 < m_listBox->GetCount() ? static_cast<int>(v4) : -1);
      m_listBox->Invalidate();
    }
    if (m_itemIds.empty()) {
      AnswerEmpty();
      return;
    }
    const int row = m_listBox->GetSelected();
    if (row < 0 || row >= static_cast<int>(m_itemIds.size())) return;
    AnswerRow(static_cast<std::size_t>(row));
    return;
  }
  if (control == kIdCancel) AnswerCancel();
}

void UIItemListRequestWnd::RestoreState(const std::uint8_t* data, std::uint32_t length) {
  WalkReplayRecords(data, length, m_records.begin, m_records.end,
                    [this](std::uint16_t id, const std::uint8_t* bytes, std::uint32_t n) {
                      if (id != m_records.entry) return;
                      // A record of another length is cut or zero-filled to the entry's size.
                      std::vector<std::uint8_t> entry(m_entrySize, 0);
                      if (bytes) std::memcpy(entry.data(), bytes, std::min(n, m_entrySize));
                      RestoreEntry(entry.data());
                    });
}

std::int64_t UIItemListRequestWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                           std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      Press(static_cast<int>(v1), v2, v3, v4);
      return 0;
    case kWndMsgLineUp:
    case kWndMsgLineDown:
      m_listBox->SendMsg(this, message);
      return 0;
    case kMsgAddEntry:
      AddEntry(v1, v2);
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

void UIItemListRequestWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, m_records.begin);
  for (std::size_t row = 0; row < m_itemIds.size(); ++row) {
    const std::vector<std::uint8_t> data = EntryRecordData(row);
    AppendBytes(out, MakeReplayRecord(m_records.entry, data.data(), static_cast<std::uint32_t>(data.size())));
  }
  dialogwnd::AppendRecord(out, m_records.end);
}

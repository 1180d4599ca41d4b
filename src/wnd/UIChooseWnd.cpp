#include "wnd/UIChooseWnd.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "state/InventoryItem.h"
#include "ui/ReplayRecords.h"
#include "ui/UIListBox.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "ui/WindowInfoStore.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/UISayDialogWnd.h"

namespace {

constexpr int kTextNotWorn = 666;
constexpr char kItemNamePrefix[] = "^nItemID^";
constexpr std::size_t kItemIdDigitsMax = 9;
constexpr int kChooseListX = 12, kChooseListY = 26;
constexpr int kChooseListMinWidth = 20, kChooseListMinHeight = 30;
constexpr int kChooseOkFromRight = 92, kChooseCancelFromRight = 46, kChooseButtonFromBottom = 24;
constexpr int kChooseListGrey = 240;
constexpr int kChooseDefaultX = 200, kChooseDefaultY = 300;
enum : std::uint16_t {
  kChooseRecordBegin = 21900,
  kChooseRecordEnd = 21901,
  kChooseRecordLine = 21903,
};

int& MenusShownCounter() {
  static int count = 0;
  return count;
}

}  // namespace

int UIChooseWnd::MenusShown() {
  return MenusShownCounter();
}

bool UIChooseWnd::ShownText(const std::string& line, std::string& shown) {
  // An empty text of message 666 would be found in every line: only a text hides lines.
  const char* notWorn = GetMessageText(kTextNotWorn);
  if (notWorn && *notWorn && line.find(notWorn) != std::string::npos) return false;
  const std::size_t prefix = sizeof kItemNamePrefix - 1;
  if (line.compare(0, prefix, kItemNamePrefix) == 0) {
    std::size_t digits = 0;
    while (prefix + digits < line.size() && line[prefix + digits] >= '0' && line[prefix + digits] <= '9')
      ++digits;
    if (digits >= 1 && digits <= kItemIdDigitsMax) {
      InventoryItem item;
      item.Clear();
      item.identified = 1;
      item.SetItemId(std::atoi(line.substr(prefix, digits).c_str()));
      shown.clear();
      item.GetBaseName(shown);
      return true;
    }
  }
  shown = line;
  return true;
}

void UIChooseWnd::StoreInfo() {
  StoreWindowRect(*this, m_infoRecord);
}

void UIChooseWnd::OnCreate(int width, int height) {
  m_listBox = new UIListBox;
  m_listBox->Create(kChooseListX, kChooseListY, std::max(width - 2 * kChooseListX, kChooseListMinWidth),
                    std::max(height - 55, kChooseListMinHeight), 1);
  m_listBox->SetBackColor(kChooseListGrey, kChooseListGrey, kChooseListGrey);
  m_listBox->SetId(kIdOk);
  AddChild(m_listBox);
  gamewnd::AddButton(this, "btn_ok", kIdOk, width - kChooseOkFromRight, height - kChooseButtonFromBottom);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, width - kChooseCancelFromRight,
                     height - kChooseButtonFromBottom);
  defaultOkId = kIdOk;
  // Escape answers as the cancel button: the server hears that the menu was left.
  defaultCancelId = kIdCancel;
}

void UIChooseWnd::OnDraw() {
  DrawSysBox(*this, 0, 0, 0, 0);
}

void UIChooseWnd::AddLine(const char* text) {
  ++m_lineCounter;
  std::string shown;
  if (!text || !ShownText(text, shown)) return;
  m_listBox->AddItem(shown.c_str());
  m_lineIndexes.push_back(m_lineCounter);
}

void UIChooseWnd::Answer(int button) {
  RecordReplayWindowEvent(button);
  const std::int32_t npc = m_npcId;
  if (button == kIdOk) {
    if (!dialogwnd::TakeClickStamp()) return;
    // A menu without rows answers as its cancel.
    if (m_listBox->GetCount() == 0) button = kIdCancel;
  }
  if (button == kIdOk) {
    const int row = m_listBox->GetSelected();
    if (row < 0 || row >= static_cast<int>(m_lineIndexes.size())) return;
    const int choice = m_lineIndexes[static_cast<std::size_t>(row)] + 1;
    dialogwnd::CloseWindow(kChooseWnd);
    gamewnd::SendToMode(kModeAnswer, choice, npc);
    return;
  }
  if (button == kIdCancel) {
    // The answers may close this window: nothing of it is used after them.
    gamewnd::SendToMode(kModeAnswer, -1, npc);
    gamewnd::SendToMode(kModeEndTalk);
  }
}

void UIChooseWnd::RestoreState(const std::uint8_t* data, std::uint32_t length) {
  const long walked = WalkReplayRecords(data, length, kChooseRecordBegin, kChooseRecordEnd,
                                        [this](std::uint16_t id, const std::uint8_t* bytes, std::uint32_t n) {
                                          if (id != kChooseRecordLine) return;
                                          const std::string line = dialogwnd::RecordText(bytes, n);
                                          SendMsg(this, kMsgAddLine, gamewnd::ValueOf(line.c_str()));
                                        });
  // A sequence that is not the menu's changes nothing, the dialogue's "next" included.
  if (walked < 0) return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    if (UIWindow* dialog = mgr->GetWindow(kSayDialogWnd))
      dialog->SendMsg(this, UISayDialogWnd::kMsgRemoveNext);
}

std::int64_t UIChooseWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                  std::int64_t v3, std::int64_t v4) {
  if (dialogwnd::RefusedWhileMailOpen()) return 0;
  switch (message) {
    case kWndMsgNotice:
      Answer(static_cast<int>(v1));
      return 0;
    case kWndMsgLineUp:
    case kWndMsgLineDown:
      m_listBox->SendMsg(this, message);
      return 0;
    case kMsgAddLine:
      AddLine(gamewnd::TextOf(v1));
      return 0;
    case kMsgNpcId:
      m_npcId = static_cast<std::int32_t>(v1);
      ++MenusShownCounter();
      return 0;
    case kWndMsgInfoRecord:
      dialogwnd::KeepInfoRecord(*this, m_infoRecord, v1, kWidth, kHeight, kChooseDefaultX, kChooseDefaultY);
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

void UIChooseWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, kChooseRecordBegin);
  for (int i = 0; i < m_listBox->GetCount(); ++i)
    dialogwnd::AppendTextRecord(out, kChooseRecordLine, m_listBox->GetItem(i));
  dialogwnd::AppendRecord(out, kChooseRecordEnd);
}

void UIChooseWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UIChooseWnd; };
  RegisterWindowClass(kChooseWnd, std::move(cls));
}

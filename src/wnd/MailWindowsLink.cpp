#include "wnd/MailWindowsLink.h"

#include "core/CoreGlobals.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/TarvoSystemMgr.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "net/Connection.h"
#include "net/VelConnection.h"
#include "state/ClientState.h"
#include "ui/UIWindowMgr.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/UIOpenMailBoxWnd.h"
#include "wnd/UITarvoComposeWnd.h"
#include "wnd/UITarvoContentsWnd.h"
#include "wnd/UITarvoInboxWnd.h"
#include "wnd/UITransMenuWnd.h"

namespace {

constexpr std::uint32_t kMailWndLineColour = 0x64FFFF;
constexpr int kMailWndOptionsBalloon = 2600;
constexpr int kMailWndDescribe = 24;
constexpr int kMailWndSlotX = 30, kMailWndSlotRight = 190, kMailWndSlotY = 309, kMailWndSlotBottom = 333;
constexpr int kMailWndSlotPitch = 34, kMailWndIcon = 24, kMailWndBalloonY = 290;

template <class Window>
Window* OpenMailWindow(int id) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  return mgr ? dynamic_cast<Window*>(mgr->GetWindow(id)) : nullptr;
}

}  // namespace

namespace mailwnd {

std::string Folder(const std::string& name) {
  return "basic_interface\\tarvosystem\\renewal\\" + name;
}

void SendRequest(GameRequest& request) {
  if (CGameMode* mode = dialogwnd::GameMode()) {
    mode->SendFixedRequest(request);
    return;
  }
  const int length = CConnection::GetPacketSize(request.Id());
  if (length < 2) return;
  if (CVelConnection* connection = CVelConnection::GetInstance())
    connection->Send(length, request.Data(static_cast<std::size_t>(length)));
}

void ChatLine(int text) {
  WindowMgrLink().AddChatLine(GetMessageText(text), kMailWndLineColour, 0);
}

InventoryItem AttachmentAt(const std::vector<InventoryItem>& items, int x, int y, int& slot) {
  InventoryItem none;
  none.Clear();
  if (x < kMailWndSlotX || x > kMailWndSlotRight || y < kMailWndSlotY || y > kMailWndSlotBottom) return none;
  for (slot = 0; slot < static_cast<int>(items.size()); ++slot) {
    const int left = kMailWndSlotX + kMailWndSlotPitch * slot;
    if (x > left && x < left + kMailWndIcon) return items[static_cast<std::size_t>(slot)];
  }
  return none;
}

void ShowAttachmentName(UIWindow& window, const InventoryItem& item, int slot) {
  std::string text = item.GetDisplayName();
  if (item.identified && item.optionCount > 0)
    text = gamewnd::FormatText(kMailWndOptionsBalloon, "sd", {text, item.optionCount});
  int x = kMailWndSlotX + kMailWndSlotPitch * slot, y = kMailWndBalloonY;
  window.GetAbsolutePos(x, y);
  if (CMode* mode = g_modeController.GetCurrentMode())
    mode->ShowBalloonNotice(text.c_str(), x, y, CClientState::GetItemNameColor(item) & 0xFFFFFFu, 0);
}

void DescribeAttachment(UIWindow& window, const InventoryItem& item) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (UIWindow* description = mgr ? mgr->MakeWindow(kItemCollectionWnd) : nullptr)
    description->SendMsg(&window, kMailWndDescribe, gamewnd::ValueOf(&item));
}

// ---- The link's operations ----

void RebuildInbox() {
  if (auto* inbox = OpenMailWindow<UITarvoInboxWnd>(kTarvoInboxWnd)) {
    inbox->SetButtonsDisabled(false);
    inbox->ResetPage();
  }
}

void NextInboxPage() {
  if (auto* inbox = OpenMailWindow<UITarvoInboxWnd>(kTarvoInboxWnd)) {
    inbox->SetButtonsDisabled(false);
    inbox->NextPage();
  }
}

void UpdateInbox() {
  if (UIWindow* inbox = OpenMailWindow<UITarvoInboxWnd>(kTarvoInboxWnd)) inbox->Invalidate();
}

void OpenContents() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (UIWindow* contents = mgr ? mgr->MakeWindow(kTarvoContentsWnd) : nullptr)
    contents->SendMsg(nullptr, kWndMsgReadDataAgain);
}

void EndItemsRequest() {
  if (auto* contents = OpenMailWindow<UITarvoContentsWnd>(kTarvoContentsWnd))
    contents->SetReceiveItemsBusy(false);
}

void EndMoneyRequest() {
  if (auto* contents = OpenMailWindow<UITarvoContentsWnd>(kTarvoContentsWnd))
    contents->SetReceiveZenyBusy(false);
}

void AttachmentReceived(std::uint8_t flag) {
  auto* contents = OpenMailWindow<UITarvoContentsWnd>(kTarvoContentsWnd);
  if (!contents) return;
  if (flag == TarvoMailEntry::kItemsAttached) contents->HideReceiveItemsButton();
  if (flag == TarvoMailEntry::kMoneyAttached) contents->HideReceiveZenyButton();
}

void SetRecipient(const std::string& name) {
  if (auto* compose = OpenMailWindow<UITarvoComposeWnd>(kTarvoComposeWnd)) compose->SetRecipientName(name);
}

void ShowRecipient(std::uint32_t characterId, const std::string& level, const std::string& job,
                   const std::string& idCode, const std::string& name) {
  if (auto* compose = OpenMailWindow<UITarvoComposeWnd>(kTarvoComposeWnd))
    compose->ShowRecipientInfo(characterId, level, job, idCode, name);
}

void RegisterMailWindows() {
  UIOpenMailBoxWnd::Register();
  UITarvoInboxWnd::Register();
  UITarvoComposeWnd::Register();
  UITarvoContentsWnd::Register();
  UITransMenuWnd::Register();
}

void UnregisterMailWindows() {
  for (int id : {kOpenMailBoxWnd, kTarvoInboxWnd, kTarvoComposeWnd, kTarvoContentsWnd, kTransMenuWnd})
    UnregisterWindowClass(id);
}

}  // namespace mailwnd

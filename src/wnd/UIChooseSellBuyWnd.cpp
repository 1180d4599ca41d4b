#include "wnd/UIChooseSellBuyWnd.h"

#include <algorithm>
#include <cstdint>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "game/mode/GameMode.h"
#include "state/ClientState.h"
#include "ui/ReplayRecords.h"
#include "ui/UITextViewer.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"

namespace {

constexpr int kTextChooseDeal = 92;
constexpr int kChoiceButtonY = 96;
constexpr int kChoiceBuyX = 144, kChoiceSellX = 189, kChoiceCancelX = 234;
constexpr int kChoiceViewerX = 10, kChoiceViewerY = 22;
constexpr int kChoiceViewerWidthLess = 20, kChoiceViewerHeightLess = 55;
constexpr int kChoiceDefaultX = 185, kChoiceDefaultY = 300;
enum : std::uint16_t {
  kChoiceRecordBegin = 20850,
  kChoiceRecordEnd = 20851,
};

}  // namespace

void UIChooseSellBuyWnd::MakeButtons(int, int) {
  gamewnd::AddButton(this, "btn_buy", kIdBuy, kChoiceBuyX, kChoiceButtonY);
  gamewnd::AddButton(this, "btn_sell", kIdSell, kChoiceSellX, kChoiceButtonY);
  gamewnd::AddButton(this, "btn_cancel", kIdCancel, kChoiceCancelX, kChoiceButtonY);
  defaultOkId = kIdBuy;
  // Escape ends the talk as cancel does (the world clicks come back); the prompts that derive from
  // this window make their own buttons and keep no cancel default.
  defaultCancelId = kIdCancel;
}

std::string UIChooseSellBuyWnd::FirstText() const {
  return GetMessageText(kTextChooseDeal);
}

void UIChooseSellBuyWnd::OnCreate(int width, int height) {
  defaultCancelId = kIdNone;
  MakeButtons(width, height);
  m_textViewer = new UITextViewer;
  m_textViewer->Create(kChoiceViewerX, kChoiceViewerY, width - kChoiceViewerWidthLess,
                       height - kChoiceViewerHeightLess, 0);
  m_textViewer->SetBackgroundColor(ColorChipArgb(2, 2));
  m_textViewer->Invalidate();
  AddChild(m_textViewer);
  AddQuestionLine(FirstText(), kQuestionWidth);
}

void UIChooseSellBuyWnd::OnDraw() {
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("win_msgbox.bmp")), false);
}

std::string UIChooseSellBuyWnd::Question() const {
  return m_textViewer ? m_textViewer->GetText() : std::string();
}

void UIChooseSellBuyWnd::ShowQuestion(const std::string& text, int width) {
  if (!m_textViewer) return;
  m_textViewer->ResetContent();
  AddQuestionLine(text, width);
}

void UIChooseSellBuyWnd::AddQuestionLine(const std::string& text, int width) {
  if (m_textViewer) m_textViewer->SendMsg(this, kWndMsgSetText, gamewnd::ValueOf(text.c_str()), width);
}

void UIChooseSellBuyWnd::Choose(int button) {
  if (button != kIdBuy && button != kIdSell && button != kIdCancel) return;
  RecordReplayWindowEvent(button);
  const std::int32_t npc = m_storedValue;
  if (button == kIdCancel) {
    dialogwnd::CloseWindow(kChooseSellBuyWnd);
    g_clientState.ClearShopLists();
    gamewnd::SendToMode(kModeEndTalk);
    return;
  }
  // The choice stays made, hidden, while the shop windows run.
  SetShow(false);
  g_clientState.ClearShopLists();
  gamewnd::SendToMode(button == kIdBuy ? kModeBuy : kModeSell, npc);
}

void UIChooseSellBuyWnd::RestoreState(const std::uint8_t* data, std::uint32_t length) {
  bool ended = false;
  WalkReplayRecords(data, length, kChoiceRecordBegin, kChoiceRecordEnd,
                    [&ended](std::uint16_t id, const std::uint8_t*, std::uint32_t) {
                      if (id == kChoiceRecordEnd) ended = true;
                    });
  if (!ended) return;
  if (CGameMode* mode = dialogwnd::GameMode()) mode->m_worldClickLock = 1;
  SendMsg(this, kMsgNpcId, 0);
  for (int id : {kItemShopWnd, kItemPurchaseWnd, kItemSellWnd}) dialogwnd::CloseWindow(id);
}

std::int64_t UIChooseSellBuyWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                         std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      Choose(static_cast<int>(v1));
      return 0;
    case kMsgNpcId:
      m_storedValue = static_cast<std::int32_t>(v1);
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

void UIChooseSellBuyWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, kChoiceRecordBegin);
  dialogwnd::AppendRecord(out, kChoiceRecordEnd);
}

void UIChooseSellBuyWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* {
    return dialogwnd::MakeSized(new UIChooseSellBuyWnd, id, kWidth, kHeight, kChoiceDefaultX,
                                kChoiceDefaultY);
  };
  RegisterWindowClass(kChooseSellBuyWnd, std::move(cls));
}

#include "wnd/UIExchangeWnd.h"

#include <algorithm>
#include <cstdint>

#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "game/mode/GameMode.h"
#include "math/Saturating.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"
#include "ui/ItemDragObject.h"
#include "ui/ReplayRecords.h"
#include "ui/UIBitmapButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/UiState.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/UICntWnd.h"
#include "wnd/UIItemBaseWnd.h"

namespace {

constexpr int kTradeOkX = 3, kTradeExchangeX = 260, kTradeCancelX = 510, kTradeButtonFromBottom = 23;
constexpr int kTradeMoneyX = 160, kTradeMoneyY = 330, kTradeMoneyWidth = 64, kTradeMoneyHeight = 16;
constexpr int kTradeMoneyMaxLength = 9;
constexpr int kTradeMoneyGrey = 232;
constexpr int kTradeMoneyGoneX = 129, kTradeMoneyGoneY = 500;
constexpr int kTradeCheckX = 105, kTradeCheckFromBottom = 19, kTradeCheckWidth = 48, kTradeCheckHeight = 12;
constexpr int kTradeCheckLabelX = 123, kTradeCheckLabelFromBottom = 20;
constexpr int kTradeDefaultX = 100, kTradeDefaultY = 100;
constexpr int kTextTradeTitle = 206;
constexpr int kTextTradeCheck = 1831;
constexpr int kTextTradeShot = 1832;
constexpr int kTextItemOptions = 2600;
constexpr int kTradeServiceNoCode = 6;
// The chat window takes the keyboard focus back with this message.
constexpr int kChatMsgTakeFocus = 54;
// The amount window's message and the trade's purpose.
constexpr int kAmountMsgPurpose = 13;
constexpr int kAmountPurposeTrade = 5;
// The item description window's message with an item.
constexpr int kDescriptionMsgItem = 24;
constexpr int kExchangeDragFromInventory = 1;
constexpr int kTradeSideWidth = 272, kTradeSideHeight = 310;
constexpr int kTradeMySideX = 4, kTradePartnerSideX = 283, kTradeSideY = 21;
constexpr int kTradeMySlotX = 12, kTradePartnerSlotX = 291, kTradeSlotY = 20;
constexpr int kTradeMyIconX = 16, kTradePartnerIconX = 295, kTradeIconY = 21;
constexpr int kTradeMyNameX = 48, kTradePartnerNameX = 327, kTradeNameY = 29;
constexpr int kTradeNameWidth = 220;
constexpr int kTradeHalf = 280;
constexpr int kTradeFirstRowY = 20, kTradeRowTop = 17, kTradeBottomLess = 40;
constexpr int kTradeMyMoneyX = 219, kTradePartnerMoneyX = 499, kTradeMoneyTextY = 331;
constexpr int kTradeMoneyFont = 1, kTradeMoneyFontHeight = 16;
constexpr std::uint32_t kTradeMoneyGreyText = 0xC8C8C8;
constexpr std::uint32_t kTradeWhite = 0xFFFFFF, kTradeBlack = 0x000000, kTradeRed = 0x0000FF;
constexpr std::uint32_t kTradePartnerGrey = 0xB4B4B4;
constexpr int kTradeBalloonMyX = 42, kTradeBalloonPartnerX = 321, kTradeBalloonRowY = 4;
enum : std::uint16_t {
  kTradeRecordBegin = 20600,
  kTradeRecordEnd = 20601,
  kTradeRecordName = 20602,
  kTradeRecordCharId = 20603,
  kTradeRecordLevel = 20604,
  kTradeRecordMyLocked = 20605,
  kTradeRecordPartnerLocked = 20606,
  kTradeRecordOkSent = 20607,
  kTradeRecordConcludeSent = 20608,
  kTradeRecordCancelSent = 20609,
};

}  // namespace

void UIExchangeWnd::OnCreate(int, int height) {
  SendMsg(this, kWndMsgReadDataAgain);
  m_myOfferLocked = m_partnerOfferLocked = m_okSent = m_concludeSent = m_cancelSent = 0;
  m_okButton = gamewnd::AddButton(this, "btn_ok", kIdOk, kTradeOkX, height - kTradeButtonFromBottom);
  m_exchangeButton =
      gamewnd::AddButton(this, "btn_exchange", kIdExchange, kTradeExchangeX, height - kTradeButtonFromBottom);
  m_cancelButton =
      gamewnd::AddButton(this, "btn_cancel", kIdCancel, kTradeCancelX, height - kTradeButtonFromBottom);
  // Escape breaks the trade off as the cancel button does; the window goes when the server answers.
  defaultCancelId = kIdCancel;
  m_moneyEdit = new UIEditCtrl;
  m_moneyEdit->UIWindow::Create(kTradeMoneyWidth, kTradeMoneyHeight);
  m_moneyEdit->Move(kTradeMoneyX, kTradeMoneyY);
  m_moneyEdit->maxLength = kTradeMoneyMaxLength;
  m_moneyEdit->SetBackColor(kTradeMoneyGrey, kTradeMoneyGrey, kTradeMoneyGrey);
  m_moneyEdit->SetText("0");
  // Enter offers the money and keeps it shown.
  m_moneyEdit->keepText = true;
  AddChild(m_moneyEdit);
  SetFocusWindow(m_moneyEdit);
  m_moneyEdit->SelectAll();
  m_screenshotCheck = new UICheckBox;
  m_screenshotCheck->UIWindow::Create(kTradeCheckWidth, kTradeCheckHeight);
  m_screenshotCheck->SetBitmaps(UiPath("checkbox_1.bmp").c_str(), UiPath("checkbox_0.bmp").c_str(), "");
  m_screenshotCheck->Move(kTradeCheckX, height - kTradeCheckFromBottom);
  AddChild(m_screenshotCheck);
  m_screenshotCheck->SetCheck(m_takeScreenshot);
  defaultOkId = kIdNone;
  LayoutButtons();
}

void UIExchangeWnd::ReadOffers() {
  m_myItems.clear();
  m_partnerItems.clear();
  for (int slot = 0; slot < kTradeSlotCount; ++slot) {
    InventoryItem mine = g_clientState.GetMyTradeItem(slot);
    if (mine.count != 0) m_myItems.push_back(std::move(mine));
    InventoryItem theirs = g_clientState.GetPartnerTradeItem(slot);
    if (theirs.count != 0) m_partnerItems.push_back(std::move(theirs));
  }
  Invalidate();
}

void UIExchangeWnd::LayoutButtons() {
  const int row = height_ - kTradeButtonFromBottom;
  const bool exchangeShown = m_myOfferLocked && m_partnerOfferLocked && !m_concludeSent;
  if (m_okButton) m_okButton->Move(kTradeOkX, row + (m_myOfferLocked ? kHiddenOffset : 0));
  if (m_exchangeButton) m_exchangeButton->Move(kTradeExchangeX, row + (exchangeShown ? 0 : kHiddenOffset));
  if (m_cancelButton) m_cancelButton->Move(kTradeCancelX, row);
  Invalidate();
}

void UIExchangeWnd::ApplyMoney() {
  if (m_moneyEdit) {
    const std::int32_t typed = UICntWnd::ParseAmount(m_moneyEdit->GetText());
    const std::int32_t held = std::max<std::int32_t>(g_clientState.m_money, 0);
    const std::int32_t amount = std::clamp<std::int32_t>(typed, 0, held);
    gamewnd::SendToMode(kModeAdd, 0, SaturatingAdd(amount, g_clientState.m_myTradeMoney));
  }
  DropMoneyBox();
}

void UIExchangeWnd::DropMoneyBox() {
  if (m_myOfferLocked && m_moneyEdit) {
    UIEditCtrl* box = m_moneyEdit;
    m_moneyEdit = nullptr;
    SetFocusWindow(nullptr);
    // Out of sight and out of the focus's reach: it stays a child.
    box->Move(kTradeMoneyGoneX, kTradeMoneyGoneY);
    box->SetShow(false);
    if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
      if (UIWindow* chat = mgr->GetWindow(kNewChatWnd)) chat->SendMsg(this, kChatMsgTakeFocus);
  }
  Invalidate();
}

void UIExchangeWnd::OnButton(int id, std::int64_t value) {
  switch (id) {
    case kIdOk:
      if (m_okSent) return;
      m_okSent = 1;
      ApplyMoney();
      gamewnd::SendToMode(kModeLock);
      return;
    case kIdExchange: {
      if (m_concludeSent) return;
      m_concludeSent = 1;
      LayoutButtons();
      const bool shot = m_takeScreenshot != 0;
      const std::string name = gamewnd::FormatText(kTextTradeShot, "s", {m_partnerName});
      if (shot) gamewnd::SendToMode(kModeScreenshot, gamewnd::ValueOf(name.c_str()));
      gamewnd::SendToMode(kModeConclude);
      return;
    }
    case kIdCancel:
      if (m_cancelSent) return;
      m_cancelSent = 1;
      gamewnd::SendToMode(kModeCancel);
      return;
    case kIdCheckBox:
      m_takeScreenshot = value != 0 ? 1 : 0;
      return;
    case kIdApplyMoney:
      ApplyMoney();
      return;
    default:
      return;
  }
}

void UIExchangeWnd::OnDrop(int, int, const ItemDragObject* dragObject) {
  if (m_myOfferLocked || !dragObject || dragObject->sourceWindow != kExchangeDragFromInventory) {
    gamewnd::SendToMode(kModeEndDrag);
    return;
  }
  if (dragObject->count == 1) {
    SendMsg(this, kMsgDropConfirmed);
    return;
  }
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  UIWindow* amount = nullptr;
  if (mgr) {
    mgr->SetWindowVisible(kItemDropCntWnd, true);
    amount = mgr->GetWindow(kItemDropCntWnd);
  }
  if (amount) {
    amount->SendMsg(this, kAmountMsgPurpose, kAmountPurposeTrade);
    return;
  }
  // Without the amount window the drag ends here rather than stay pending.
  gamewnd::SendToMode(kModeEndDrag);
}

bool UIExchangeWnd::ItemAt(int x, int y, bool& partner, int& row) const {
  if (x <= 3 || x >= width_ - 3 || y < kTradeFirstRowY || y >= height_ - kTradeBottomLess) return false;
  partner = x >= kTradeHalf;
  row = (y - kTradeRowTop) / m_rowHeight;
  const std::vector<InventoryItem>& list = partner ? m_partnerItems : m_myItems;
  return row >= 0 && row < static_cast<int>(list.size());
}

std::string UIExchangeWnd::PartnerText() const {
  if (m_partnerCharId <= 0) return m_partnerName;
  std::string text = m_partnerName + "  Lv" + std::to_string(m_partnerLevel);
  if (ServiceType != kTradeServiceNoCode)
    text += " (" + CClientState::MakeIdDisplayCode(static_cast<std::uint32_t>(m_partnerCharId)) + ")";
  return text;
}

void UIExchangeWnd::DrawMoney(int rightX, std::int32_t amount) {
  char text[32];
  FormatInt64WithCommas(amount, text, sizeof text);
  PrintTextRightAligned(rightX, kTradeMoneyTextY, text, 0, kTradeMoneyFont, kTradeMoneyFontHeight,
                        kTradeMoneyGreyText);
  PrintTextRightAligned(rightX + 1, kTradeMoneyTextY, text, 0, kTradeMoneyFont, kTradeMoneyFontHeight,
                        kTradeMoneyGreyText);
  PrintTextRightAligned(rightX + 1, kTradeMoneyTextY + 1, text, 0, kTradeMoneyFont, kTradeMoneyFontHeight,
                        kTradeBlack);
}

void UIExchangeWnd::OnDraw() {
  const int h = height_;
  DrawBitmap(0, 0, LoadUiBitmap(UiPath("basic_interface\\titlebar_fix2.bmp")), false);
  DrawBitmap(0, kTitleBarHeight, LoadUiBitmap(UiPath("basic_interface\\exchange_bg2.bmp")), false);
  const char* label = GetMessageText(kTextTradeCheck);
  PrintTextOutlined(kTradeCheckLabelX, h - kTradeCheckLabelFromBottom, label, 0, kTradeRed, kTradeWhite);
  const std::string title = std::string(GetMessageText(kTextTradeTitle)) + " : ";
  PrintText(13, 4, title.c_str(), 0, 0, kDefaultFontHeight, kTradeWhite);
  PrintText(12, 3, title.c_str(), 0, 0, kDefaultFontHeight, kTradeBlack);
  const std::string partner = PartnerText();
  PrintText(63, 4, partner.c_str(), 0, 0, kDefaultFontHeight, kTradePartnerGrey);
  PrintText(62, 3, partner.c_str(), 0, 0, kDefaultFontHeight, kTradeBlack);
  DrawBitmap(kTradeOkX, h - kTradeButtonFromBottom, LoadUiBitmap(UiPath("btn_ok_dis.bmp")), true);
  DrawBitmap(kTradeExchangeX, h - kTradeButtonFromBottom, LoadUiBitmap(UiPath("btn_exchange_dis.bmp")), true);
  for (int i = 0; i < kTradeSlotCount; ++i) {
    DrawItemSlotBack(*this, kTradeMySlotX, kTradeSlotY + m_rowHeight * i);
    DrawItemSlotBack(*this, kTradePartnerSlotX, kTradeSlotY + m_rowHeight * i);
  }
  if (m_myOfferLocked)
    FillRect(kTradeMySideX, kTradeSideY, kTradeSideWidth, kTradeSideHeight, ColorChipArgb(10, 6));
  if (m_partnerOfferLocked)
    FillRect(kTradePartnerSideX, kTradeSideY, kTradeSideWidth, kTradeSideHeight, ColorChipArgb(10, 6));
  const auto rows = [this](const std::vector<InventoryItem>& list, int iconX, int nameX) {
    // A flagged pet egg takes no row; the rows below it move up, and ten rows at most are drawn.
    int r = 0;
    for (const InventoryItem& item : list) {
      if (r >= kTradeSlotCount) break;
      if (UIItemBaseWnd::IsHiddenEntry(item)) continue;
      DrawItemIconCount(*this, iconX, kTradeIconY + m_rowHeight * r, item, false, false);
      const std::string name = FitTextWithEllipsis(item.GetDisplayName().c_str(), kTradeNameWidth);
      PrintText(nameX, kTradeNameY + m_rowHeight * r, name.c_str());
      ++r;
    }
  };
  rows(m_myItems, kTradeMyIconX, kTradeMyNameX);
  rows(m_partnerItems, kTradePartnerIconX, kTradePartnerNameX);
  DrawMoney(kTradeMyMoneyX, g_clientState.m_myTradeMoney);
  DrawMoney(kTradePartnerMoneyX, g_clientState.m_partnerTradeMoney);
}

void UIExchangeWnd::OnMouseHover(int x, int y) {
  bool partner = false;
  int row = 0;
  if (!ItemAt(x, y, partner, row)) return;
  const InventoryItem& item = (partner ? m_partnerItems : m_myItems)[static_cast<std::size_t>(row)];
  std::string text = item.GetDisplayName();
  if (item.optionCount != 0) text = gamewnd::FormatText(kTextItemOptions, "sd", {text, item.optionCount});
  int sx = partner ? kTradeBalloonPartnerX : kTradeBalloonMyX;
  int sy = m_rowHeight * row + kTradeBalloonRowY;
  int ax = 0, ay = 0;
  GetAbsolutePos(ax, ay);
  if (CMode* mode = g_modeController.GetCurrentMode())
    mode->ShowBalloonNotice(text.c_str(), ax + sx, ay + sy, CClientState::GetItemNameColor(item), 0);
}

void UIExchangeWnd::OnRBtnDown(int x, int y) {
  bool partner = false;
  int row = 0;
  if (!ItemAt(x, y, partner, row)) return;
  const InventoryItem item = (partner ? m_partnerItems : m_myItems)[static_cast<std::size_t>(row)];
  if (UIWindow* description = dialogwnd::OpenWindow(kItemCollectionWnd))
    description->SendMsg(this, kDescriptionMsgItem, gamewnd::ValueOf(&item));
}

void UIExchangeWnd::OnWheel(int) {}

void UIExchangeWnd::RestoreState(const std::uint8_t* data, std::uint32_t length) {
  std::int32_t charId = 0, level = 0;
  WalkReplayRecords(data, length, kTradeRecordBegin, kTradeRecordEnd,
                    [&](std::uint16_t id, const std::uint8_t* bytes, std::uint32_t n) {
                      const std::int32_t number = dialogwnd::RecordNumber(bytes, n, true);
                      switch (id) {
                        case kTradeRecordCharId:
                          charId = number;
                          break;
                        case kTradeRecordLevel:
                          level = number;
                          break;
                        case kTradeRecordName: {
                          const std::string name = dialogwnd::RecordText(bytes, n);
                          SendMsg(this, kMsgPartner, gamewnd::ValueOf(name.c_str()), charId, level);
                          break;
                        }
                        case kTradeRecordMyLocked:
                          m_myOfferLocked = number;
                          if (number) SendMsg(this, kMsgMyOfferLocked);
                          break;
                        case kTradeRecordPartnerLocked:
                          m_partnerOfferLocked = number;
                          if (number) SendMsg(this, kMsgPartnerLocked);
                          break;
                        case kTradeRecordOkSent:
                          m_okSent = number;
                          break;
                        case kTradeRecordConcludeSent:
                          m_concludeSent = number;
                          break;
                        case kTradeRecordCancelSent:
                          m_cancelSent = number;
                          break;
                        case kTradeRecordEnd:
                          SendMsg(this, kWndMsgReadDataAgain);
                          break;
                        default:
                          break;
                      }
                    });
  LayoutButtons();
}

std::int64_t UIExchangeWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                    std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      OnButton(static_cast<int>(v1), v2);
      return 0;
    case kWndMsgScrollRows:
      return 0;
    case kWndMsgReadDataAgain:
      ReadOffers();
      return 0;
    case kMsgDropConfirmed: {
      // A stack waits in the amount window while the offer may lock: a locked offer takes nothing.
      const CGameMode* mode = dialogwnd::GameMode();
      const std::int32_t index = mode ? mode->m_dragObject.index : 0;
      const std::int32_t count = mode ? mode->m_dragObject.count : 0;
      if (!m_myOfferLocked) gamewnd::SendToMode(kModeAdd, index, count);
      gamewnd::SendToMode(kModeEndDrag);
      return 0;
    }
    case kMsgPartner:
      m_partnerName = v1 ? gamewnd::CutText(gamewnd::TextOf(v1), dialogwnd::kRecordTextMax) : "";
      m_partnerCharId = static_cast<std::int32_t>(v2);
      m_partnerLevel = static_cast<std::int16_t>(v3);
      Invalidate();
      return 0;
    case kMsgMyOfferLocked:
      m_myOfferLocked = 1;
      DropMoneyBox();
      LayoutButtons();
      return 0;
    case kMsgPartnerLocked:
      m_partnerOfferLocked = 1;
      DropMoneyBox();
      LayoutButtons();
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

void UIExchangeWnd::GetStateRecords(std::vector<std::uint8_t>& out) {
  dialogwnd::AppendRecord(out, kTradeRecordBegin);
  dialogwnd::AppendNumberRecord(out, kTradeRecordCharId, m_partnerCharId, 4);
  dialogwnd::AppendNumberRecord(out, kTradeRecordLevel, m_partnerLevel, 2);
  dialogwnd::AppendTextRecord(out, kTradeRecordName, m_partnerName);
  dialogwnd::AppendNumberRecord(out, kTradeRecordMyLocked, m_myOfferLocked, 4);
  dialogwnd::AppendNumberRecord(out, kTradeRecordPartnerLocked, m_partnerOfferLocked, 4);
  dialogwnd::AppendNumberRecord(out, kTradeRecordOkSent, m_okSent, 4);
  dialogwnd::AppendNumberRecord(out, kTradeRecordConcludeSent, m_concludeSent, 4);
  dialogwnd::AppendNumberRecord(out, kTradeRecordCancelSent, m_cancelSent, 4);
  dialogwnd::AppendRecord(out, kTradeRecordEnd);
}

void UIExchangeWnd::Register() {
  WindowClass cls;
  cls.make = [](int id, int) -> UIWindow* {
    return dialogwnd::MakeSized(new UIExchangeWnd, id, kWidth, kHeight, kTradeDefaultX, kTradeDefaultY);
  };
  RegisterWindowClass(kExchangeWnd, std::move(cls));
}

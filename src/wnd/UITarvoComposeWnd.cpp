#include "wnd/UITarvoComposeWnd.h"

#include <algorithm>
#include <string>

#include "core/CoreGlobals.h"
#include "core/Mode.h"
#include "core/ModeController.h"
#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/mode/GameMode.h"
#include "game/requests/GameRequest.h"
#include "res/TextUtils.h"
#include "ui/ItemDragObject.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIEditCtrl_Currency.h"
#include "ui/UIEditCtrl_Custom.h"
#include "ui/UIStaticText.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/DialogWindowSupport.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/MailWindowsLink.h"
#include "wnd/UITarvoEditCtrl3.h"

namespace {

constexpr std::uint16_t kComposeRecipientCheck = 0x0A13;
constexpr int kComposeModeEndDrag = 18, kComposeModeSend = 193, kComposeModeAttach = 196,
              kComposeModeTakeBack = 295;
constexpr int kComposeDropCountMode = 13;
constexpr int kComposeDragFromInventory = 1, kComposeDragFromCompose = 15;
// Texts.
constexpr int kComposeTitleText = 3575, kComposeWeightLimit = 3035, kComposeZenyWord = 2464;
constexpr int kComposeNoRecipient = 2595, kComposeNameTooLong = 2599, kComposeTitleLength = 2596;
constexpr int kComposeBodyTooLong = 2628, kComposeTooMuchZeny = 2613, kComposeFee = 2643;
constexpr int kComposeUnconfirmed = 2611;
// The checks' limits in bytes.
constexpr int kComposeTitleMin = 4, kComposeTitleMax = 51, kComposeBodyMax = 1001;
constexpr int kComposeFieldMax = 50, kComposeZenyDigits = 13;
constexpr int kComposeSlots = 5;
constexpr std::int64_t kComposeAmountBound = 1'000'000'000'000'000;
// Colours: GDI for texts, ARGB for fills.
constexpr std::uint32_t kComposeCounterColour = 0xD66E44, kComposeGrey = 0x737373, kComposeFeeOver = 0x4E71CF;
constexpr std::uint32_t kComposeBackground = 0x00FF00FF;

UIStaticText* ComposeLabel(UIWindow* parent, int width, int y) {
  auto* label = new UIStaticText;
  label->UIWindow::Create(width, 16);
  label->Move(172, y);
  label->SetTextColor(198, 40, 40);
  label->SetFont(0, 11, false, false);
  label->SetShow(false);
  parent->AddChild(label);
  return label;
}

UIBitmapButton* ComposeButton(UIWindow* parent, const std::string& name, int id, int x, int y) {
  return gamewnd::AddButton3(parent, mailwnd::Folder(name + "_out"), mailwnd::Folder(name + "_over"),
                             mailwnd::Folder(name + "_press"), id, x, y);
}

std::string ComposeCommas(std::int64_t value) {
  char buffer[32];
  return FormatInt64WithCommas(value, buffer, sizeof buffer);
}

}  // namespace

void UITarvoComposeWnd::OnCreate(int, int) {
  AddBaseButton();
  AddCloseButton("", 0);
  recipient_ = new UIEditCtrl_Custom;
  recipient_->UIWindow::Create(150, 18);
  recipient_->Move(8, 26);
  recipient_->maxLength = kComposeFieldMax;
  recipient_->SetBackColor(255, 255, 255);
  recipient_->SetBorderColor(166, 166, 166);
  recipient_->SetTextColor(49, 49, 49, -1);
  recipient_->SetTextOffset(1, 1);
  AddChild(recipient_);
  confirmed_ = new UIEditCtrl_Custom;
  confirmed_->UIWindow::Create(150, 18);
  confirmed_->Move(8, 26);
  confirmed_->maxLength = kComposeFieldMax;
  // A read-only box draws its background 30 darker: (242, 242, 242).
  confirmed_->SetBackColor(272, 272, 272);
  confirmed_->SetBorderColor(166, 166, 166);
  confirmed_->SetTextColor(15, 51, 149, -1);
  confirmed_->SetBold(true);
  confirmed_->SetTextOffset(1, 1);
  confirmed_->readOnly = true;
  confirmed_->SetShow(false);
  AddChild(confirmed_);
  confirm_ = ComposeButton(this, "btn_confirm_id", kIdConfirm, 162, 26);
  level_ = ComposeLabel(this, 256, 25);
  job_ = ComposeLabel(this, 256, 37);
  code_ = ComposeLabel(this, 253, 49);
  title_ = new UIEditCtrl_Custom;
  title_->UIWindow::Create(155, 14);
  title_->Move(6, 50);
  title_->maxLength = kComposeFieldMax;
  title_->SetText(GetMessageText(kComposeTitleText));
  AddChild(title_);
  body_ = new UITarvoEditCtrl3;
  body_->hScroll = false;
  body_->maxLength = kBodyMaxBytes;
  body_->UIWindow::Create(267, 192);
  body_->Move(15, 81);
  body_->SetBackColor(189, 206, 247);
  body_->SetTextColor(49, 49, 49, -1);
  AddChild(body_);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->SetFocusWindow(body_);
  zeny_ = new UIEditCtrl_Currency;
  zeny_->UIWindow::Create(84, 14);
  zeny_->Move(45, 348);
  zeny_->hScroll = true;
  zeny_->maxLength = kComposeZenyDigits;
  zeny_->SetText("0");
  AddChild(zeny_);
  send_ = ComposeButton(this, "btn_send", kIdSend, 226, 376);
}

// ---- Recipient ----

void UITarvoComposeWnd::SetRecipientName(const std::string& name) {
  if (recipient_) recipient_->SetText(name.c_str());
}

void UITarvoComposeWnd::ShowRecipientInfo(std::uint32_t characterId, const std::string& level,
                                          const std::string& job, const std::string& idCode,
                                          const std::string& name) {
  level_->SetTextFitted(level.c_str());
  level_->SetShow(true);
  job_->SetTextFitted(job.c_str());
  job_->SetShow(true);
  recipientId_ = characterId;
  code_->SetTextFitted(idCode.c_str());
  code_->SetShow(true);
  recipient_->SetShow(false);
  confirm_->SetActive(false);
  confirmed_->SetShow(true);
  confirmed_->SetText(name.c_str());
  Invalidate();
}

void UITarvoComposeWnd::Confirm() {
  const std::string& name = recipient_->GetText();
  if (name.empty()) return mailwnd::ChatLine(kComposeNoRecipient);
  if (name.size() >= static_cast<std::size_t>(kNameField)) return mailwnd::ChatLine(kComposeNameTooLong);
  GameRequest request(kComposeRecipientCheck, 26);
  request.Text(2, name, kNameField);
  mailwnd::SendRequest(request);
}

// ---- Sending ----

std::int64_t UITarvoComposeWnd::GetZenyAmount() const {
  return zeny_ ? zeny_->GetAmount() : 0;
}

std::int64_t UITarvoComposeWnd::ComputeFee() const {
  // The box holds at most 13 digits; the bound keeps the sum far from overflowing whatever it holds.
  const std::int64_t amount = std::min<std::int64_t>(GetZenyAmount(), kComposeAmountBound);
  return kFeePerStack * g_clientState.CountMailAttachments() + 2 * amount / 100;
}

void UITarvoComposeWnd::Send() {
  if (recipient_->GetText().empty() && confirmed_->GetText().empty())
    return mailwnd::ChatLine(kComposeNoRecipient);
  const int titleLength = title_->GetTextLength();
  if (titleLength < kComposeTitleMin || titleLength > kComposeTitleMax)
    return mailwnd::ChatLine(kComposeTitleLength);
  if (body_->GetTextLength() > kComposeBodyMax) return mailwnd::ChatLine(kComposeBodyTooLong);
  // The fee as it stands now: the amount may have changed since the last drawing.
  fee_ = ComputeFee();
  const std::int64_t amount = GetZenyAmount();
  const std::int64_t zeny = g_clientState.m_money;
  if (amount > 0) {
    if (amount > zeny) return mailwnd::ChatLine(kComposeTooMuchZeny);
    if (amount + fee_ > zeny) return mailwnd::ChatLine(kComposeFee);
  }
  if (fee_ > 0 && fee_ > zeny) return mailwnd::ChatLine(kComposeFee);
  if (code_->GetText().empty()) return mailwnd::ChatLine(kComposeUnconfirmed);
  const std::string receiver = confirmed_->GetText();
  const std::string title = title_->GetText();
  const std::string body = body_->GetText();
  CGameMode::MailRecord mail;
  mail.receiverId = recipientId_;
  mail.receiverName = receiver.c_str();
  mail.title = title.c_str();
  mail.titleLength = static_cast<std::int32_t>(title.size());
  mail.body = body.c_str();
  mail.bodyLength = static_cast<std::int32_t>(body.size());
  mail.zeny = static_cast<std::int32_t>(amount);
  // The game mode closes this window once the mail is sent: nothing of it is used after.
  gamewnd::SendToMode(kComposeModeSend, gamewnd::ValueOf(&mail));
}

// ---- Attachments ----

void UITarvoComposeWnd::ReadAttachments() {
  attachments_.clear();
  for (int slot = 0; slot < kComposeSlots; ++slot) {
    const InventoryItem item = g_clientState.GetMailAttachment(slot);
    if (item.count > 0) attachments_.push_back(item);
  }
  Invalidate();
}

InventoryItem UITarvoComposeWnd::GetAttachmentAt(int x, int y) {
  return mailwnd::AttachmentAt(attachments_, x, y, hovered_);
}

void UITarvoComposeWnd::OnDrop(int x, int y, const ItemDragObject* dragObject) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (!mgr || !mgr->GetWindow(kTarvoComposeWnd) || !dragObject) return UIWindow::OnDrop(x, y, dragObject);
  if (dragObject->sourceWindow != kComposeDragFromInventory) {
    gamewnd::SendToMode(kComposeModeEndDrag);
    return;
  }
  if (dragObject->count == 1) {
    SendMsg(this, kMsgAddDragged);
    return;
  }
  mgr->SetWindowVisible(kItemDropCntWnd, true);
  if (UIWindow* count = mgr->GetWindow(kItemDropCntWnd))
    count->SendMsg(this, kWndMsgSelect, kComposeDropCountMode);
}

void UITarvoComposeWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
  const InventoryItem item = GetAttachmentAt(x, y);
  if (item.index == 0) return;
  if (CGameMode* mode = dialogwnd::GameMode())
    mode->BeginItemDrag(kComposeDragFromCompose, item, item.count, -1);
}

void UITarvoComposeWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = GetAttachmentAt(x, y);
  if (item.GetItemIdNumber() != 0) mailwnd::ShowAttachmentName(*this, item, hovered_);
}

void UITarvoComposeWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = GetAttachmentAt(x, y);
  if (item.GetItemIdNumber() != 0) mailwnd::DescribeAttachment(*this, item);
}

// ---- Frame and drawing ----

void UITarvoComposeWnd::OnProcess() {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (zeny_ && mgr && mgr->GetFocusWindow() == zeny_) zeny_->OnProcess();
}

void UITarvoComposeWnd::OnDraw() {
  ClearSurface(kComposeBackground);
  DrawBitmap(0, 0, LoadUiBitmap(UiPath(mailwnd::Folder("bg_tarvo_read.bmp"))), false);
  if (confirmed_->IsShown())
    DrawBitmap(161, 21, LoadUiBitmap(UiPath(mailwnd::Folder("bg_id_balloon.bmp"))), true);
  const std::string length = std::to_string(body_->GetTextLength());
  PrintTextRightAligned(258, 276, length.c_str(), 0, 0, 10, kComposeCounterColour);
  const std::string limit = "/ " + std::to_string(kBodyMaxBytes);
  PrintText(261, 276, limit.c_str(), 0, 0, 10, kComposeCounterColour);
  DrawBitmap(199, 305, LoadUiBitmap(UiPath(mailwnd::Folder("bg_weight.bmp"))), true);
  const std::string weight = std::to_string(static_cast<std::int16_t>(g_clientState.m_mailAttachmentWeight));
  PrintTextRightAligned(244, 316, weight.c_str(), 0, 0, 11, kComposeGrey);
  PrintText(245, 316, GetMessageText(kComposeWeightLimit), 0, 0, 11, kComposeGrey);
  FillRect(35, 347, 95, 16, 0xFFFFFFFF);
  DrawRectOutline(35, 347, 95, 16, 0xFFA6A6A6);
  DrawBitmap(19, 342, LoadUiBitmap(UiPath(mailwnd::Folder("icon_zeny.bmp"))), true);
  PrintText(135, 350, "/", 0, 0, 11, kComposeGrey);
  const std::int64_t zeny = g_clientState.m_money;
  const std::string own = ComposeCommas(zeny) + " " + GetMessageText(kComposeZenyWord);
  PrintText(144, 350, own.c_str(), 0, 0, 11, kComposeGrey, true);
  DrawBitmap(9, 377, LoadUiBitmap(UiPath(mailwnd::Folder("bg_tax.bmp"))), true);
  fee_ = ComputeFee();
  const std::int64_t amount = GetZenyAmount();
  const bool over = amount + fee_ > zeny;
  PrintTextRightAligned(104, 382, ComposeCommas(fee_).c_str(), 0, 0, 11, over ? kComposeFeeOver : 0);
  // The box's colour changes only when the verdict does (setting it redraws the window).
  const int verdict = zeny_->GetTextLength() == 0 ? zenyVerdict_ : amount > zeny || over ? 1 : 0;
  if (verdict != zenyVerdict_) {
    zenyVerdict_ = verdict;
    zeny_->SetTextColor(verdict ? 255 : 0, 0, 0, -1);
  }
  const CBitmapRes* empty = LoadUiBitmap(UiPath(mailwnd::Folder("shadow_item_off.bmp")));
  for (int k = 0; k < kComposeSlots; ++k) DrawBitmap(26 + kSlotPitch * k, 319, empty, true);
  const CBitmapRes* used = LoadUiBitmap(UiPath(mailwnd::Folder("shadow_item_on.bmp")));
  for (std::size_t k = 0; k < attachments_.size(); ++k) {
    const int x = kSlotX + kSlotPitch * static_cast<int>(k);
    DrawBitmap(x - 4, 319, used, true);
    if (fee_ <= zeny)
      DrawItemIconCount(*this, x, kSlotY, attachments_[k], false, false);
    else
      DrawItemIconCountTinted(*this, 1, x, kSlotY, attachments_[k], attachments_[k].identified != 0, false);
  }
}

// ---- Messages ----

std::int64_t UITarvoComposeWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                        std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      if (v1 == kIdClose) {
        if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kTarvoComposeWnd);
      } else if (v1 == kIdConfirm) {
        Confirm();
      } else if (v1 == kIdSend) {
        Send();
      }
      return 0;
    case kWndMsgReadDataAgain:
      ReadAttachments();
      return 0;
    case kMsgAddDragged:
    case kMsgTakeBack: {
      const CGameMode* mode = dialogwnd::GameMode();
      if (!mode) return 0;
      const int index = mode->m_dragObject.index, count = mode->m_dragObject.count;
      gamewnd::SendToMode(message == kMsgAddDragged ? kComposeModeAttach : kComposeModeTakeBack, index,
                          count);
      gamewnd::SendToMode(kComposeModeEndDrag);
      return 0;
    }
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UITarvoComposeWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UITarvoComposeWnd; };
  // Every close: the server is told and the attachments go back to the inventory.
  cls.beforeClose = [](UIWindow*, int) {
    GameRequest request(0x0A03, 2);
    mailwnd::SendRequest(request);
    g_clientState.ReturnMailAttachments();
    g_clientState.ClearMailAttachments();
  };
  RegisterWindowClass(kTarvoComposeWnd, std::move(cls));
}

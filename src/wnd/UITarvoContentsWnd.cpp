#include "wnd/UITarvoContentsWnd.h"

#include <string>
#include <utility>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/TarvoSystemMgr.h"
#include "game/requests/GameRequest.h"
#include "res/TextUtils.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/ItemIconDraw.h"
#include "wnd/MailWindowsLink.h"
#include "wnd/UITarvoComposeWnd.h"
#include "wnd/UITarvoEditCtrl3.h"

namespace {

constexpr std::uint16_t kContentsReceiveItems = 0x09F3, kContentsReceiveZeny = 0x09F1;
constexpr int kContentsModeDelete = 197, kContentsModeReply = 269;
constexpr int kContentsTitleText = 2727, kContentsAttachedFirst = 2612, kContentsAskDelete = 356;
constexpr int kContentsSlots = 5;
constexpr std::uint32_t kContentsSenderColour = 0x95330F, kContentsTitleColour = 0x313131;
constexpr std::uint32_t kContentsGrey = 0x737373, kContentsBackground = 0x00FF00FF;

UIBitmapButton* ContentsButton(UIWindow* parent, const std::string& name, int id, int x, int y) {
  return gamewnd::AddButton3(parent, mailwnd::Folder(name + "_out"), mailwnd::Folder(name + "_over"),
                             mailwnd::Folder(name + "_press"), id, x, y);
}

// The mail being read, in its box.
TarvoMailEntry* OpenMail(int box) {
  CTarvoSystemMgr& mails = g_tarvoSystemMgr;
  return mails.FindMail(box, mails.m_readingMailId);
}

}  // namespace

void UITarvoContentsWnd::OnCreate(int, int) {
  AddBaseButton();
  AddCloseButton("", 0);
  if (const TarvoMailEntry* mail = OpenMail(g_tarvoSystemMgr.m_currentBoxType)) {
    MailContents contents;
    contents.sender = mail->sender.substr(0, mail->sender.find('\0'));
    contents.title = mail->ShownTitle();
    contents.body = mail->ShownText();
    contents.itemCount = mail->itemCount;
    contents.zeny = static_cast<std::int64_t>(mail->value);
    contents.attachmentFlags = mail->attachments;
    SetContents(std::move(contents));
  }
  delete_ = ContentsButton(this, "btn_delete", kIdDelete, 6, 376);
}

void UITarvoContentsWnd::SetContents(MailContents contents) {
  sender_ = std::move(contents.sender);
  title_ = std::move(contents.title);
  body_ = new UITarvoEditCtrl3;
  body_->hScroll = false;
  body_->maxLength = UITarvoComposeWnd::kBodyMaxBytes;
  body_->readOnly = true;
  body_->UIWindow::Create(267, 192);
  body_->Move(15, 81);
  body_->SetBackColor(189, 206, 247);
  body_->SetTextColor(49, 49, 49, -1);
  body_->SetId(kIdBody);
  body_->SetText(contents.body.c_str());
  AddChild(body_);
  if (contents.itemCount != 0) receiveItems_ = ContentsButton(this, "btn_receive", kIdReceiveItems, 252, 312);
  if (contents.zeny > 0) {
    zeny_ = contents.zeny;
    receiveZeny_ = ContentsButton(this, "btn_receive", kIdReceiveZeny, 252, 345);
  }
  if (g_tarvoSystemMgr.m_currentBoxType == 0 && (contents.attachmentFlags & TarvoMailEntry::kNoReply) == 0)
    reply_ = ContentsButton(this, "btn_reply", kIdReply, 224, 376);
  Invalidate();
}

void UITarvoContentsWnd::SetReceiveItemsBusy(bool busy) {
  if (!receiveItems_) return;
  receiveItems_->SetDisabled(busy);
  receiveItems_->Invalidate();
  Invalidate();
}

void UITarvoContentsWnd::SetReceiveZenyBusy(bool busy) {
  if (!receiveZeny_) return;
  receiveZeny_->SetDisabled(busy);
  receiveZeny_->Invalidate();
  Invalidate();
}

void UITarvoContentsWnd::HideReceiveItemsButton() {
  if (!receiveItems_) return;
  receiveItems_->SetActive(false);
  Invalidate();
}

void UITarvoContentsWnd::HideReceiveZenyButton() {
  if (!receiveZeny_) return;
  receiveZeny_->SetActive(false);
  zeny_ = 0;
  Invalidate();
}

// ---- Attachments ----

void UITarvoContentsWnd::ReadAttachments() {
  attachments_.clear();
  for (int slot = 0; slot < kContentsSlots; ++slot) {
    const InventoryItem item = g_clientState.GetMailAttachment(slot);
    if (item.count > 0) attachments_.push_back(item);
  }
  Invalidate();
}

InventoryItem UITarvoContentsWnd::GetAttachmentAt(int x, int y) {
  return mailwnd::AttachmentAt(attachments_, x, y, hovered_);
}

void UITarvoContentsWnd::OnLBtnDown(int x, int y) {
  if (y <= kTitleStripBottom) UIFrameWnd::OnLBtnDown(x, y);
}

void UITarvoContentsWnd::OnMouseHover(int x, int y) {
  const InventoryItem item = GetAttachmentAt(x, y);
  if (item.GetItemIdNumber() != 0) mailwnd::ShowAttachmentName(*this, item, hovered_);
}

void UITarvoContentsWnd::OnRBtnDown(int x, int y) {
  const InventoryItem item = GetAttachmentAt(x, y);
  if (item.GetItemIdNumber() != 0) mailwnd::DescribeAttachment(*this, item);
}

// ---- Drawing ----

void UITarvoContentsWnd::OnDraw() {
  ClearSurface(kContentsBackground);
  DrawBitmap(0, 0, LoadUiBitmap(UiPath(mailwnd::Folder("bg_tarvo_read.bmp"))), false);
  DrawTitleBar(true, GetMessageText(kContentsTitleText), 0);
  PrintText(8, 29, sender_.c_str(), 0, 0, 12, kContentsSenderColour, true);
  PrintText(9, 52, title_.c_str(), 0, 0, 12, kContentsTitleColour);
  DrawBitmap(19, 342, LoadUiBitmap(UiPath(mailwnd::Folder("icon_zeny.bmp"))), true);
  if (zeny_ > 0) {
    char buffer[32];
    const std::string text = std::string(FormatInt64WithCommas(zeny_, buffer, sizeof buffer)) + " Zeny";
    PrintText(50, 350, text.c_str(), 0, 0, 11, kContentsGrey, true);
  }
  const CBitmapRes* empty = LoadUiBitmap(UiPath(mailwnd::Folder("shadow_item_off.bmp")));
  for (int k = 0; k < kContentsSlots; ++k) DrawBitmap(26 + 34 * k, 319, empty, true);
  const CBitmapRes* used = LoadUiBitmap(UiPath(mailwnd::Folder("shadow_item_on.bmp")));
  for (std::size_t k = 0; k < attachments_.size(); ++k) {
    const int x = 30 + 34 * static_cast<int>(k);
    DrawBitmap(x - 4, 319, used, true);
    DrawItemIconCount(*this, x, 309, attachments_[k], false, false);
  }
}

// ---- Buttons ----

void UITarvoContentsWnd::SendForOpenMail(std::uint16_t id) {
  const std::uint64_t mail = g_tarvoSystemMgr.m_readingMailId;
  GameRequest request(id, 11);
  request.U32(2, static_cast<std::uint32_t>(mail))
      .U32(6, static_cast<std::uint32_t>(mail >> 32))
      .U8(10, g_tarvoSystemMgr.m_currentBoxType);
  mailwnd::SendRequest(request);
}

void UITarvoContentsWnd::ReceiveItems() {
  if (attachments_.empty()) return;
  SendForOpenMail(kContentsReceiveItems);
  SetReceiveItemsBusy(true);
}

void UITarvoContentsWnd::ReceiveZeny() {
  if (zeny_ <= 0) return;
  SendForOpenMail(kContentsReceiveZeny);
  SetReceiveZenyBusy(true);
}

void UITarvoContentsWnd::Delete() {
  const int current = g_tarvoSystemMgr.m_currentBoxType;
  const TarvoMailEntry* mail = OpenMail(current == 0 || current == 1 ? current : 2);
  if (!mail) return;
  if ((mail->attachments & (TarvoMailEntry::kMoneyAttached | TarvoMailEntry::kItemsAttached)) != 0) {
    mailwnd::ChatLine(kContentsAttachedFirst);
    return;
  }
  // The box runs the mode's frames: the window may be closed meanwhile.
  const std::shared_ptr<const bool> alive = life_.Watch();
  const int answer = gamewnd::RunBox(GetMessageText(kContentsAskDelete), kBoxKindYesNo);
  if (answer != kIdYes) return;
  gamewnd::SendToMode(kContentsModeDelete, static_cast<std::int64_t>(g_tarvoSystemMgr.m_readingMailId),
                      g_tarvoSystemMgr.m_currentBoxType);
  if (!*alive) return;
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    if (mgr->GetWindow(kTarvoContentsWnd)) mgr->DeleteWindow(kTarvoContentsWnd);
}

std::int64_t UITarvoContentsWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                         std::int64_t v3, std::int64_t v4) {
  switch (message) {
    case kWndMsgNotice:
      switch (v1) {
        case kIdReceiveItems:
          ReceiveItems();
          return 0;
        case kIdReceiveZeny:
          ReceiveZeny();
          return 0;
        case kIdClose: {
          UIWindowMgr* mgr = UIWindowMgr::GetInstance();
          if (mgr) mgr->DeleteWindow(kTarvoContentsWnd);
          g_tarvoSystemMgr.ClearOpenMail();
          if (UIWindow* inbox = mgr ? mgr->GetWindow(kTarvoInboxWnd) : nullptr)
            inbox->SendMsg(this, kWndMsgRefresh);
          return 0;
        }
        case kIdDelete:
          Delete();
          return 0;
        case kIdReply: {
          // The game mode copies the name into its request at once.
          const std::string name = sender_;
          gamewnd::SendToMode(kContentsModeReply, gamewnd::ValueOf(name.c_str()));
          return 0;
        }
        default:
          return 0;
      }
    case kWndMsgReadDataAgain:
      ReadAttachments();
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UITarvoContentsWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UITarvoContentsWnd; };
  // Every close empties the mail item slots; nothing goes back to the inventory.
  cls.beforeClose = [](UIWindow*, int) { g_clientState.ClearMailAttachments(); };
  RegisterWindowClass(kTarvoContentsWnd, std::move(cls));
}

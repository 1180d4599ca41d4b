#include "wnd/UITarvoInboxWnd.h"

#include <algorithm>
#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "game/TarvoSystemMgr.h"
#include "game/requests/GameRequest.h"
#include "platform/api/LocalTime.h"
#include "ui/UIBitmapButton.h"
#include "ui/UIBmpRadioBtn.h"
#include "ui/UICheckBox.h"
#include "ui/UIEditCtrl.h"
#include "ui/UIRadioBtn.h"
#include "ui/UITextButton.h"
#include "ui/UIWindowMgr.h"
#include "ui/UiResources.h"
#include "ui/WindowFactory.h"
#include "wnd/GameWindowSupport.h"
#include "wnd/MailWindowsLink.h"

namespace {

constexpr std::uint16_t kInboxOpenRequest = 0x0AC0, kInboxRefreshRequest = 0x0AC1,
                        kInboxCloseRequest = 0x09E9;
// The game mode's mail messages.
constexpr int kInboxModeRead = 195, kInboxModeDelete = 197, kInboxModeCompose = 269;
// Texts.
constexpr int kInboxTipRefresh = 2849, kInboxTipWrite = 1026, kInboxTipTitle = 2702, kInboxTipSender = 2701;
constexpr int kInboxTipDelete = 2703, kInboxTipPrevious = 1297, kInboxTipNext = 1298;
constexpr int kInboxLabelTitle = 3192, kInboxLabelName = 3193;
constexpr int kInboxLoading = 3190, kInboxLoadingTitle = 3191, kInboxCountLimit = 3034;
constexpr int kInboxMinutes = 2850, kInboxHours = 2851, kInboxDays = 2852, kInboxReturned = 2853;
constexpr int kInboxDeletedMail = 2907, kInboxAskDelete = 2854, kInboxAttachedFirst = 2612;
// Colours (GDI 0x00BBGGRR).
constexpr std::uint32_t kInboxSenderColour = 0x844A42, kInboxHoverColour = 0x51417E;
constexpr std::uint32_t kInboxReadColour = 0xC8C8C8, kInboxUnreadColour = 0x000000;
constexpr std::uint32_t kInboxRadioColour = 0x654939, kInboxCountColour = 0xC89482;
constexpr std::uint32_t kInboxReturnedColour = 0x666673, kInboxTimeColour = 0x0A0AE9;
constexpr std::uint32_t kInboxBackground = 0x00FF00FF;
// Places.
constexpr int kInboxRowCheckY = 128, kInboxTitleY = 121, kInboxSenderY = 141;
constexpr int kInboxIconY = 124, kInboxShadowY = 139, kInboxAttachY = 127;
constexpr int kInboxTimeX = 260, kInboxTimeY = 130, kInboxReturnedY = 125, kInboxReturnedTimeY = 138;
constexpr std::int64_t kInboxDay = 86400, kInboxHour = 3600, kInboxMinute = 60;

// The tabs in the order of their boxes; the search tab last.
struct InboxTab {
  const char* bitmap;
  int x;
};
constexpr InboxTab kInboxTabs[] = {{"btn_listtab_default", 87},
                                   {"btn_listtab_admin", 19},
                                   {"btn_listtab_return", 155},
                                   {"btn_listtab_search", 223}};

UIBitmapButton* InboxButton(UIWindow* parent, const std::string& name, int id, int x, int y, int tip) {
  UIBitmapButton* button =
      gamewnd::AddButton3(parent, mailwnd::Folder(name + "_out"), mailwnd::Folder(name + "_over"),
                          mailwnd::Folder(name + "_press"), id, x, y);
  if (tip >= 0) button->SetToolTip(GetMessageText(tip));
  return button;
}

std::int64_t InboxNow() {
  return plat::WallClock().NowUnixMs() / 1000;
}

// The first 8 bytes of the open request: the highest id of a box (0 when it is empty).
void PutHighestIds(GameRequest& request) {
  const CTarvoSystemMgr& mails = g_tarvoSystemMgr;
  const int order[] = {0, 2, 1};
  for (int i = 0; i < 3; ++i) {
    const std::uint64_t id = mails.HighestId(order[i]);
    const std::size_t at = 2 + 8 * static_cast<std::size_t>(i);
    request.U32(at, static_cast<std::uint32_t>(id)).U32(at + 4, static_cast<std::uint32_t>(id >> 32));
  }
}

std::string ShownField(const std::string& field) {
  return field.substr(0, field.find('\0'));
}

}  // namespace

bool CompareTarvoMailRefs(const TarvoMailRef& a, const TarvoMailRef& b) {
  if (a.box != b.box) return a.box < b.box;
  return static_cast<std::int64_t>(a.id) < static_cast<std::int64_t>(b.id);
}

UITarvoInboxWnd::UITarvoInboxWnd() {
  g_tarvoSystemMgr.m_listFlag = 0;
  GameRequest request(kInboxOpenRequest, 26);
  PutHighestIds(request);
  mailwnd::SendRequest(request);
}

UITarvoInboxWnd::~UITarvoInboxWnd() = default;

void UITarvoInboxWnd::OnCreate(int, int) {
  AddBaseButton();
  AddCloseButton("", 0);
  for (int tab = 0; tab < 4; ++tab) {
    auto* radio = new UIBmpRadioBtn;
    const std::string name = kInboxTabs[tab].bitmap;
    radio->SetBitmapByState(UiPath(mailwnd::Folder(name + "_out.bmp")).c_str(), 0);
    radio->SetBitmapByState(UiPath(mailwnd::Folder(name + "_over.bmp")).c_str(), 1);
    radio->SetBitmapByState(UiPath(mailwnd::Folder(name + "_press.bmp")).c_str(), 2);
    radio->Move(kInboxTabs[tab].x, 86);
    AddChild(radio);
    radio->SendMsg(this, kWndMsgSelect, 0);
    tabs_[static_cast<std::size_t>(tab)] = radio;
  }
  const int box = g_tarvoSystemMgr.m_currentBoxType;
  if (box >= 0 && box < CTarvoSystemMgr::kBoxCount)
    tabs_[static_cast<std::size_t>(box)]->SendMsg(this, kWndMsgSelect, 1);
  refresh_ = InboxButton(this, "btn_refresh", kIdRefresh, 248, 20, kInboxTipRefresh);
  write_ = InboxButton(this, "btn_write", kIdWrite, 277, 18, kInboxTipWrite);
  for (int r = 0; r < kRows; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    auto* check = new UICheckBox;
    check->UIWindow::Create(14, 14);
    check->SetBitmapsAndSize(UiPath(mailwnd::Folder("checkbox_on.bmp")).c_str(),
                             UiPath(mailwnd::Folder("checkbox_off.bmp")).c_str());
    if (check->Width() != 14 || check->Height() != 14) check->Resize(14, 14);
    check->Move(17, kInboxRowCheckY + kRowPitch * r);
    check->SetUserValue(0);
    check->SetHidden(true);
    AddChild(check);
    rowChecks_[i] = check;
    auto* title = new UITextButton;
    title->SetText("", kInboxUnreadColour, 0, 12, false, false);
    title->SetHoverColor(kInboxHoverColour);
    title->SetToolTip(GetMessageText(kInboxTipTitle));
    title->SetId(kIdTitle);
    title->Move(69, kInboxTitleY + kRowPitch * r);
    title->SetActive(false);
    AddChild(title);
    titles_[i] = title;
    auto* sender = new UITextButton;
    sender->SetText("", kInboxSenderColour, 0, 11, true, false);
    sender->SetHoverColor(kInboxHoverColour);
    sender->SetToolTip(GetMessageText(kInboxTipSender));
    sender->SetId(kIdSender);
    sender->Move(71, kInboxSenderY + kRowPitch * r);
    sender->SetActive(false);
    AddChild(sender);
    senders_[i] = sender;
  }
  delete_ = InboxButton(this, "btn_delete", kIdDelete, 4, 392, kInboxTipDelete);
  previous_ = InboxButton(this, "btn_prev", kIdPrevious, 255, 390, kInboxTipPrevious);
  next_ = InboxButton(this, "btn_next", kIdNext, 279, 390, kInboxTipNext);
  const auto radio = [this](int x, int label, bool checked) {
    auto* button = new UIRadioBtn;
    button->UIWindow::Create(51, 12);
    button->SetBitmaps(UiPath(mailwnd::Folder("checkbox_search_on.bmp")).c_str(),
                       UiPath(mailwnd::Folder("checkbox_search_off.bmp")).c_str());
    button->SetText(GetMessageText(label));
    button->SetLabelColor(kInboxRadioColour);
    button->SetGroup(kSearchGroup);
    button->Move(x, 68);
    AddChild(button);
    button->SendMsg(this, kWndMsgSelect, checked ? 1 : 0);
    return button;
  };
  titleRadio_ = radio(22, kInboxLabelTitle, true);
  nameRadio_ = radio(73, kInboxLabelName, false);
  searchBox_ = new UIEditCtrl;
  searchBox_->UIWindow::Create(132, 18);
  searchBox_->Move(133, 65);
  searchBox_->maxLength = kSearchMaxBytes;
  searchBox_->SetBorderColor(173, 173, 173);
  searchBox_->keepText = true;
  AddChild(searchBox_);
  searchButton_ = InboxButton(this, "btn_search", kIdSearch, 264, 65, -1);
  Invalidate();
}

// ---- State ----

void UITarvoInboxWnd::UncheckRows() {
  for (UICheckBox* check : rowChecks_) {
    if (!check) continue;
    check->SetCheck(0);
    check->SetUserValue(0);
  }
}

void UITarvoInboxWnd::ResetPage() {
  page_ = 0;
  UncheckRows();
  Invalidate();
}

void UITarvoInboxWnd::NextPage() {
  ++page_;
  UncheckRows();
  Invalidate();
}

void UITarvoInboxWnd::SetButtonsDisabled(bool disabled) {
  for (UIBitmapButton* button : {previous_, next_, refresh_, delete_, write_}) {
    if (!button) continue;
    button->SetDisabled(disabled);
    button->Invalidate();
  }
  Invalidate();
}

int UITarvoInboxWnd::RowOf(const UIWindow* control) const {
  for (int r = 0; r < kRows; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    if (control && (control == rowChecks_[i] || control == titles_[i] || control == senders_[i])) return r;
  }
  return -1;
}

// ---- Drawing ----

void UITarvoInboxWnd::OnDraw() {
  ClearSurface(kInboxBackground);
  DrawBitmap(0, 0, LoadUiBitmap(UiPath(mailwnd::Folder("bg_tarvo_list.bmp"))), false);
  const CTarvoSystemMgr& mails = g_tarvoSystemMgr;
  if (!mails.m_listFlag) {
    DrawBitmap(31, 154, LoadUiBitmap(UiPath(mailwnd::Folder("img_notice.bmp"))), true);
    PrintRichText(31, 229, GetMessageText(kInboxLoading), 248, 3, 6, 0, 12, 0x000000, false);
    PrintTextCentred(31, 270, GetMessageText(kInboxLoadingTitle), 248, 0, 18, kInboxCountColour, true);
    return;
  }
  if (searchMode_)
    DrawSearchRows();
  else
    DrawBoxRows(mails.m_currentBoxType);
  const std::string count = std::to_string(mails.m_mailCount);
  PrintTextRightAligned(273, 46, count.c_str(), 0, 0, 10, kInboxCountColour);
  PrintText(273, 46, GetMessageText(kInboxCountLimit), 0, 0, 10, kInboxCountColour);
}

void UITarvoInboxWnd::TakeMarks() {
  marks_.clear();
  for (std::size_t i = 0; i < rowChecks_.size(); ++i)
    if (rowChecks_[i] && rowChecks_[i]->GetCheck()) marks_.push_back(rowIds_[i]);
}

void UITarvoInboxWnd::DrawBoxRows(int box) {
  CTarvoSystemMgr::Box* mails = g_tarvoSystemMgr.GetBox(box);
  if (!mails) return;
  // A page that the box's mails no longer reach (mails deleted or expired since) gives way to the last
  // page that holds any: never a blank page while earlier pages hold mails.
  const int lastPage = mails->empty() ? 0 : static_cast<int>((mails->size() - 1) / kRows);
  if (page_ > lastPage) page_ = lastPage;
  TakeMarks();
  auto it = mails->begin();
  for (int skip = page_ * kRows; skip > 0 && it != mails->end(); --skip) ++it;
  for (int r = 0; r < kRows; ++r) {
    if (it == mails->end()) {
      // The admin and return boxes keep their rows' marks.
      EmptyRow(r, box == 0);
      continue;
    }
    // An expired mail leaves its box and its row as it was; the next mail takes the next row.
    const auto current = it++;
    DrawMail(r, box, current->first, current->second);
  }
}

void UITarvoInboxWnd::DrawSearchRows() {
  TakeMarks();
  for (int r = 0; r < kRows; ++r) {
    const std::size_t at = static_cast<std::size_t>(page_) * kRows + static_cast<std::size_t>(r);
    if (at >= results_.size()) {
      EmptyRow(r, true);
      continue;
    }
    const TarvoMailRef& found = results_[at];
    const TarvoMailEntry* mail = g_tarvoSystemMgr.FindMail(found.box, found.id);
    // A mail that has left its box since the search leaves its row as it was.
    if (mail) DrawMail(r, found.box, found.id, *mail);
  }
}

bool UITarvoInboxWnd::DrawMail(int row, int box, std::uint64_t id, const TarvoMailEntry& mail) {
  const bool returned = box == 2;
  DrawRowIcons(row, mail.attachments, mail.readFlag, returned);
  DrawTimeLeft(row, mail.expiry, returned);
  if (expiredRow_) {
    expiredRow_ = false;
    g_tarvoSystemMgr.EraseMail(box, id);
    return false;
  }
  SetRow(row, id, mail);
  return true;
}

void UITarvoInboxWnd::DrawRowIcons(int row, int flags, int read, bool returned) {
  const char* status = returned ? "icon_status_mail_returned.bmp"
                       : read   ? "icon_status_mail_read.bmp"
                                : "icon_status_mail_received.bmp";
  DrawBitmap(36, kInboxIconY + kRowPitch * row, LoadUiBitmap(UiPath(mailwnd::Folder(status))), true);
  const bool money = (flags & TarvoMailEntry::kMoneyAttached) != 0;
  const bool items = (flags & TarvoMailEntry::kItemsAttached) != 0;
  if (!money && !items) return;
  const char* icon = money && items ? "icon_zeny_n_item.bmp" : money ? "icon_zeny.bmp" : "icon_item.bmp";
  DrawBitmap(216, kInboxShadowY + kRowPitch * row,
             LoadUiBitmap(UiPath(mailwnd::Folder("shadow_item_on.bmp"))), true);
  DrawBitmap(219, kInboxAttachY + kRowPitch * row, LoadUiBitmap(UiPath(mailwnd::Folder(icon))), true);
}

void UITarvoInboxWnd::DrawTimeLeft(int row, std::int64_t expiry, bool returned) {
  const std::int64_t seconds = std::max<std::int64_t>(expiry - InboxNow(), 0);
  if (seconds == 0) {
    expiredRow_ = true;
    return;
  }
  const auto clampInt = [](std::int64_t v) { return static_cast<int>(std::min<std::int64_t>(v, INT32_MAX)); };
  std::string text;
  if (seconds / kInboxDay >= 1)
    text = gamewnd::FormatText(kInboxDays, "d", {clampInt(seconds / kInboxDay)});
  else if (seconds / kInboxHour >= 1)
    text = gamewnd::FormatText(kInboxHours, "d", {clampInt(seconds / kInboxHour)});
  else
    text = gamewnd::FormatText(kInboxMinutes, "d", {clampInt(seconds / kInboxMinute)});
  const int y = kRowPitch * row;
  if (returned) {
    PrintTextCentred(kInboxTimeX, kInboxReturnedY + y, GetMessageText(kInboxReturned), 0, 0, 11,
                     kInboxReturnedColour, false);
    PrintTextCentred(kInboxTimeX, kInboxReturnedTimeY + y, text.c_str(), 0, 0, 11, kInboxReturnedColour,
                     false);
  } else {
    PrintTextCentred(kInboxTimeX, kInboxTimeY + y, text.c_str(), 0, 0, 11, kInboxTimeColour, true);
  }
}

void UITarvoInboxWnd::SetRow(int row, std::uint64_t id, const TarvoMailEntry& mail) {
  const std::size_t i = static_cast<std::size_t>(row);
  const int userValue = static_cast<int>(static_cast<std::uint32_t>(id));
  UICheckBox* check = rowChecks_[i];
  // A mail that came or left above moves the mails between rows: a mark stays with its mail, so that
  // deleting the marked rows never takes a mail that merely moved into a marked row.
  if (rowIds_[i] != id) check->SetCheck(std::find(marks_.begin(), marks_.end(), id) != marks_.end() ? 1 : 0);
  rowIds_[i] = id;
  rowRemoved_[i] = mail.removed == 1;
  check->SetHidden(false);
  check->SetUserValue(userValue);
  UITextButton* sender = senders_[i];
  sender->SetText(ShownField(mail.sender).c_str(), kInboxSenderColour, 0, 11, true, false);
  sender->SetHoverColor(kInboxHoverColour);
  sender->FitToWidth(kTextWidth, sender->Height());
  sender->SetUserValue(userValue);
  sender->SetActive(true);
  UITextButton* title = titles_[i];
  const std::uint32_t colour = mail.readFlag == 1 ? kInboxReadColour : kInboxUnreadColour;
  title->SetText(mail.ShownTitle().c_str(), colour, 0, 12, false, false);
  title->SetHoverColor(kInboxHoverColour);
  title->FitToWidth(kTextWidth, title->Height());
  title->SetUserValue(userValue);
  title->SetActive(true);
  if (mail.removed == 1) {
    check->SetUserValue(-1);
    sender->SetActive(false);
    title->SetText(GetMessageText(kInboxDeletedMail), kInboxReadColour, 0, 12, false, false);
    title->SetHoverColor(kInboxHoverColour);
    title->FitToWidth(kTextWidth, title->Height());
    title->SetUserValue(-1);
  }
}

void UITarvoInboxWnd::EmptyRow(int row, bool clearCheck) {
  const std::size_t i = static_cast<std::size_t>(row);
  rowChecks_[i]->SetHidden(true);
  if (clearCheck) {
    rowChecks_[i]->SetCheck(0);
    rowChecks_[i]->SetUserValue(0);
  }
  titles_[i]->SetActive(false);
  senders_[i]->SetActive(false);
}

// ---- Input and messages ----

void UITarvoInboxWnd::OnLBtnDown(int x, int y) {
  if (y < kTitleStrip) UIFrameWnd::OnLBtnDown(x, y);
}

std::int64_t UITarvoInboxWnd::SendMsg(UIWindow* sender, int message, std::int64_t v1, std::int64_t v2,
                                      std::int64_t v3, std::int64_t v4) {
  UIWindowMgr* mgr = UIWindowMgr::GetInstance();
  if (mgr && (mgr->GetWindow(kTarvoComposeWnd) || mgr->GetWindow(kTarvoContentsWnd))) return 0;
  if (!g_tarvoSystemMgr.m_listFlag && !(message == kWndMsgNotice && v1 == kIdClose)) return 0;
  switch (message) {
    case kWndMsgEnter:
      if (sender && sender == searchBox_) return SendMsg(searchButton_, kWndMsgNotice, kIdSearch);
      return 0;
    case kWndMsgNotice:
      OnButton(sender, static_cast<int>(v1), v2);
      return 0;
    case kWndMsgReadDataAgain:
      ResetPage();
      SetButtonsDisabled(false);
      return 0;
    case kWndMsgRefresh:
      Invalidate();
      return 0;
    case kWndMsgTextButton:
      OnTextButton(sender, static_cast<int>(v1));
      return 0;
    default:
      return UIFrameWnd::SendMsg(sender, message, v1, v2, v3, v4);
  }
}

void UITarvoInboxWnd::OnTextButton(UIWindow* sender, int id) {
  const int row = RowOf(sender);
  if (row < 0) return;
  const std::size_t i = static_cast<std::size_t>(row);
  const std::uint64_t mailId = rowIds_[i];
  int box = g_tarvoSystemMgr.m_currentBoxType;
  if (id == kIdTitle) {
    // A search result is read from the box it was found in.
    const std::size_t at = static_cast<std::size_t>(page_) * kRows + i;
    if (searchMode_ && at < results_.size()) box = results_[at].box;
    // A deleted mail's title asks for nothing: the server no longer holds the mail.
    if (rowRemoved_[i]) return;
    gamewnd::SendToMode(kInboxModeRead, static_cast<std::int64_t>(mailId), box);
    return;
  }
  if (id != kIdSender || box != 0) return;
  const TarvoMailEntry* mail = g_tarvoSystemMgr.FindMail(0, mailId);
  if (!mail || (mail->attachments & TarvoMailEntry::kNoReply) != 0) return;
  const std::string name = ShownField(mail->sender);
  if (name.empty()) return;
  gamewnd::SendToMode(kInboxModeCompose, gamewnd::ValueOf(name.c_str()));
}

void UITarvoInboxWnd::OnButton(UIWindow* sender, int id, std::int64_t value) {
  switch (id) {
    case kIdClose: {
      GameRequest request(kInboxCloseRequest, 2);
      mailwnd::SendRequest(request);
      if (UIWindowMgr* mgr = UIWindowMgr::GetInstance()) mgr->DeleteWindow(kTarvoInboxWnd);
      return;
    }
    case kIdDelete:
      DeleteMarked();
      return;
    case kIdTab:
      if (value == kSearchGroup) {
        if (sender == titleRadio_ || sender == nameRadio_) {
          UIRadioBtn* other = sender == titleRadio_ ? nameRadio_ : titleRadio_;
          sender->SendMsg(this, kWndMsgSelect, 1);
          other->SendMsg(this, kWndMsgSelect, 0);
          Invalidate();
        }
        return;
      }
      SelectTab(sender);
      return;
    case kIdWrite:
      gamewnd::SendToMode(kInboxModeCompose, 0);
      return;
    case kIdPrevious:
      if (--page_ < 0)
        page_ = 0;
      else
        UncheckRows();
      Invalidate();
      return;
    case kIdNext: {
      const std::size_t shown = static_cast<std::size_t>(page_ + 1) * kRows;
      std::size_t total = results_.size();
      if (!searchMode_) {
        const CTarvoSystemMgr::Box* box = g_tarvoSystemMgr.GetBox(g_tarvoSystemMgr.m_currentBoxType);
        total = box ? box->size() : 0;
      }
      if (total > shown) NextPage();
      return;
    }
    case kIdSearch: {
      const std::string text = searchBox_ ? searchBox_->GetText() : std::string();
      if (titleRadio_ && titleRadio_->IsChecked())
        SearchByTitle(text);
      else if (nameRadio_ && nameRadio_->IsChecked())
        SearchByName(text);
      SelectTab(tabs_[kSearchTab]);
      return;
    }
    case kIdRefresh: {
      UncheckRows();
      GameRequest request(kInboxRefreshRequest, 26);
      PutHighestIds(request);
      mailwnd::SendRequest(request);
      SetButtonsDisabled(true);
      return;
    }
    default:
      return;
  }
}

void UITarvoInboxWnd::SelectTab(UIWindow* tab) {
  const auto found = std::find(tabs_.begin(), tabs_.end(), tab);
  if (found == tabs_.end()) return;
  for (UIBmpRadioBtn* each : tabs_) each->SendMsg(this, kWndMsgSelect, 0);
  tab->SendMsg(this, kWndMsgSelect, 1);
  UncheckRows();
  page_ = 0;
  const int index = static_cast<int>(found - tabs_.begin());
  if (index < CTarvoSystemMgr::kBoxCount)
    g_tarvoSystemMgr.m_currentBoxType = static_cast<std::uint8_t>(index);
  searchMode_ = index == kSearchTab;
  Invalidate();
}

void UITarvoInboxWnd::DeleteMarked() {
  std::vector<TarvoMailRef> marked;
  for (int r = 0; r < kRows; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    const UICheckBox* check = rowChecks_[i];
    if (check->IsHidden() || !check->GetCheck() || rowRemoved_[i]) continue;
    if (searchMode_) {
      const std::size_t at = static_cast<std::size_t>(page_) * kRows + i;
      if (at < results_.size()) marked.push_back(results_[at]);
    } else {
      marked.push_back({g_tarvoSystemMgr.m_currentBoxType, rowIds_[i]});
    }
  }
  if (marked.empty()) return;
  // The box runs the mode's frames: the list may be closed meanwhile.
  const std::shared_ptr<const bool> alive = life_.Watch();
  const int answer = gamewnd::RunBox(GetMessageText(kInboxAskDelete), kBoxKindYesNo);
  if (!*alive || answer != kIdYes) return;
  UncheckRows();
  for (const TarvoMailRef& mail : marked) {
    DeleteMail(mail.box, mail.id);
    if (!*alive) return;
  }
}

void UITarvoInboxWnd::DeleteMail(int box, std::uint64_t id) {
  const TarvoMailEntry* mail = g_tarvoSystemMgr.FindMail(box, id);
  if (!mail) return;
  if ((mail->attachments & (TarvoMailEntry::kMoneyAttached | TarvoMailEntry::kItemsAttached)) != 0) {
    mailwnd::ChatLine(kInboxAttachedFirst);
    return;
  }
  gamewnd::SendToMode(kInboxModeDelete, static_cast<std::int64_t>(id), box);
  if (UIWindowMgr* mgr = UIWindowMgr::GetInstance())
    if (mgr->GetWindow(kTarvoContentsWnd)) mgr->DeleteWindow(kTarvoContentsWnd);
}

void UITarvoInboxWnd::SearchByTitle(const std::string& text) {
  Search(true, text);
}

void UITarvoInboxWnd::SearchByName(const std::string& text) {
  Search(false, text);
}

void UITarvoInboxWnd::Search(bool byTitle, const std::string& text) {
  results_.clear();
  for (int box = 0; box < CTarvoSystemMgr::kBoxCount; ++box) {
    const CTarvoSystemMgr::Box* mails = g_tarvoSystemMgr.GetBox(box);
    for (const auto& [id, mail] : *mails) {
      const std::string& field = byTitle ? mail.title : mail.sender;
      if (field.find(text) != std::string::npos) results_.push_back({box, id});
    }
  }
  std::stable_sort(results_.begin(), results_.end(), CompareTarvoMailRefs);
}

void UITarvoInboxWnd::Register() {
  WindowClass cls;
  cls.make = [](int, int) -> UIWindow* { return new UITarvoInboxWnd; };
  RegisterWindowClass(kTarvoInboxWnd, std::move(cls));
}

// The mail packets: the box lists and new mails into g_tarvoSystemMgr, a mail's contents with its
// items in the client state's mail item slots, the results of taking items or money, deleting,
// sending, opening the compose window, removing an attachment and checking a recipient. Every record
// is read only while it lies inside the packet: a count or a length that runs past the packet's end
// stops there. The lines are system lines in one colour.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/MsgStringTable.h"
#include "core/WindowIds.h"
#include "core/WindowMessages.h"
#include "core/WindowMgrLink.h"
#include "game/TarvoSystemMgr.h"
#include "game/handlers/GameModeItemRecords.h"
#include "game/handlers/GamePacketHandlers.h"
#include "platform/api/LocalTime.h"
#include "state/ClientState.h"
#include "state/GroupDWindowsLink.h"
#include "ui/UIWindowMgr.h"

namespace {

constexpr std::uint32_t kMailLineColour = 0x64FFFF;
constexpr int kMailLineKind = 0;
constexpr int kMailMsgInboxRefresh = 60;
constexpr int kMailModeMsgCloseMailbox = 294;
constexpr int kMailSenderWidth = 24;
// The list records (0x09F0, 0x0A7D) and the new-mail records (0x0AC2): where each field lies and where
// the title starts.
struct MailRecordLayout {
  int box;  // -1: the packet's box
  int id, read, attachments, sender, secondsLeft, titleLength, title;
};
constexpr MailRecordLayout kMailListRecord{-1, 0, 8, 9, 10, 38, 42, 44};
constexpr MailRecordLayout kNewMailRecord{0, 1, 9, 10, 11, 35, 39, 41};
constexpr int kMailListFirstRecord = 7;
constexpr int kNewMailFirstRecord = 5;
// The contents packet (0x09EB).
constexpr int kMailContentsText = 24;
constexpr int kMailItemSize = TarvoMailEntry::kItemRecordSize;
constexpr int kMailItemOptions = 24;
// The lines of the results.
constexpr int kTextMailSent = 2587;
constexpr int kTextMailItemsTaken = 2588, kTextMailItemsRefused1 = 2589, kTextMailItemsRefused2 = 2590;
constexpr int kTextMailMoneyTaken = 2591, kTextMailMoneyRefused1 = 2592, kTextMailMoneyRefused2 = 2593;
constexpr int kTextMailSendRefused1 = 2597, kTextMailSendRefused2 = 2603, kTextMailSendRefused3 = 2598,
              kTextMailSendRefused4 = 2599;
constexpr int kTextMailTakeBackRefused = 2602;
constexpr int kTextMailComposeRefused = 2604;
constexpr int kTextMailNoRecipient = 2615;
constexpr int kTextMailHiddenJob = 3388;
// The results of sending, 1 to 4: the mailbox closes first, then the line.
constexpr int kMailSendRefusals[] = {kTextMailSendRefused1, kTextMailSendRefused2, kTextMailSendRefused3,
                                     kTextMailSendRefused4};
// The jobs whose name the compose window shows as a message text.
constexpr int kMailHiddenJobs[] = {4046, 4225};

void MailLine(int text) {
  WindowMgrLink().AddChatLine(GetMessageText(text), kMailLineColour, kMailLineKind);
}

// The line of a refused taking: results 1 and 2 have one each, others none.
void MailRefusalLine(int result, int first, int second) {
  if (result == 1) MailLine(first);
  if (result == 2) MailLine(second);
}

std::uint64_t MailU64(const PacketView& packet, int at) {
  return static_cast<std::uint64_t>(packet.U32(at)) | static_cast<std::uint64_t>(packet.U32(at + 4)) << 32;
}

std::int64_t MailNowSeconds() {
  return plat::WallClock().NowUnixMs() / 1000;
}

// Reads the record at `at` into the box of its type when the box lacks its id; answers where the
// next record starts, or -1 when this one was the last one the packet holds (its title length does
// not lie within the packet: the next record cannot be found).
int ReadMailRecord(const PacketView& packet, int at, const MailRecordLayout& layout, int listBox) {
  const int title = at + layout.title;
  const int length = packet.I16(at + layout.titleLength);
  const bool titleInside = length >= 0 && length <= packet.Length() - title;
  const int box = layout.box < 0 ? listBox : packet.U8(at + layout.box);
  if (CTarvoSystemMgr::Box* mails = g_tarvoSystemMgr.GetBox(box)) {
    const std::uint64_t id = MailU64(packet, at + layout.id);
    if (mails->find(id) == mails->end()) {
      TarvoMailEntry mail;
      mail.readFlag = packet.U8(at + layout.read);
      mail.attachments = packet.U8(at + layout.attachments);
      mail.sender = packet.Text(at + layout.sender, kMailSenderWidth);
      mail.expiry = MailNowSeconds() + packet.I32(at + layout.secondsLeft);
      if (titleInside && length > 0)
        mail.title.assign(reinterpret_cast<const char*>(packet.Bytes()) + title,
                          static_cast<std::size_t>(length));
      mails->emplace(id, std::move(mail));
    }
  }
  return titleInside ? title + length : -1;
}

// The mail item record at `at` as an item of the slots.
InventoryItem BuildMailItem(const PacketView& packet, int at) {
  InventoryItem item;
  item.Clear();
  item.count = packet.U16(at);
  item.SetItemId(packet.U16(at + 2));
  item.identified = packet.U8(at + 4);
  item.damaged = packet.U8(at + 5);
  item.refine = packet.U8(at + 6);
  for (int i = 0; i < 4; ++i) item.card[i] = packet.U16(at + 7 + 2 * i);
  item.location = packet.U32(at + 15);
  item.type = packet.U8(at + 19);
  item.viewSprite = packet.U16(at + 20);
  item.bindType = static_cast<std::int16_t>(packet.U16(at + 22));
  ReadItemOptions(packet, at + kMailItemOptions, item);
  return item;
}

bool MailWindowOpen(int id) {
  return WindowMgrLink().IsWindowOpen(id);
}

}  // namespace

void CGameMode::OnMailList(const PacketView& packet) {
  const int box = packet.U8(4);
  g_tarvoSystemMgr.m_currentBoxType = static_cast<std::uint8_t>(box);
  g_tarvoSystemMgr.m_listFlag = packet.U8(6);
  const bool replaces = packet.Id() == 0x0A7D;
  if (replaces)
    if (CTarvoSystemMgr::Box* mails = g_tarvoSystemMgr.GetBox(box)) mails->clear();
  int at = kMailListFirstRecord;
  for (int n = packet.U8(5); n > 0 && at >= 0 && at + kMailListRecord.title <= packet.Length(); --n)
    at = ReadMailRecord(packet, at, kMailListRecord, box);
  // A refreshed box is shown again from its first page; a further page of it is shown as the next page.
  IGroupDWindowsLink& windows = GroupDWindowsLink();
  if (!replaces) {
    windows.NextMailInboxPage();
    return;
  }
  windows.UpdateMailInbox();
  windows.RebuildMailInbox();
}

void CGameMode::OnNewMails(const PacketView& packet) {
  for (int at = kNewMailFirstRecord; at >= 0 && at + kNewMailRecord.title <= packet.Length();)
    at = ReadMailRecord(packet, at, kNewMailRecord, 0);
  if (packet.U8(4) != 1) return;
  g_tarvoSystemMgr.m_listFlag = 1;
  WindowMgrLink().SendToWindow(kTarvoInboxWnd, kWndMsgReadDataAgain);
}

void CGameMode::OnMailContents(const PacketView& packet) {
  CClientState& state = g_clientState;
  state.ClearMailAttachments();
  const std::uint64_t id = MailU64(packet, 5);
  const int box = packet.U8(4);
  g_tarvoSystemMgr.m_readingMailId = id;
  g_tarvoSystemMgr.m_currentBoxType = static_cast<std::uint8_t>(box);
  TarvoMailEntry* mail = g_tarvoSystemMgr.FindMail(box, id);
  if (!mail) return;
  const int length = packet.U16(13);
  const int textBytes = std::clamp(packet.Length() - kMailContentsText, 0, length);
  mail->text.clear();
  if (textBytes > 0)
    mail->text.assign(reinterpret_cast<const char*>(packet.Bytes()) + kMailContentsText,
                      static_cast<std::size_t>(textBytes));
  mail->value = MailU64(packet, 15);
  mail->readFlag = 1;
  mail->items.clear();
  // The records start after the whole text the packet announced; those past its end are not there.
  // A mail keeps the first five: the records beyond them are dropped, as the slots hold no more.
  int at = kMailContentsText + length;
  const int records = std::min<int>(packet.U8(23), TarvoMailEntry::kMaxItemRecords);
  for (int n = records; n > 0 && at + kMailItemSize <= packet.Length(); --n, at += kMailItemSize) {
    std::array<std::uint8_t, kMailItemSize> record{};
    std::copy_n(packet.Bytes() + at, kMailItemSize, record.begin());
    mail->items.push_back(record);
    state.PutMailAttachment(BuildMailItem(packet, at));
  }
  mail->itemCount = static_cast<std::uint8_t>(mail->items.size());
  if (MailWindowOpen(kTarvoContentsWnd)) {
    // Closing the contents window empties its item slots.
    if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->DeleteWindow(kTarvoContentsWnd);
    state.ClearMailAttachments();
    return;
  }
  GroupDWindowsLink().OpenMailContents();
}

void CGameMode::OnMailDeleted(const PacketView& packet) {
  const int box = packet.U8(2);
  const std::uint64_t id = MailU64(packet, 3);
  if (box == 0) {
    if (CTarvoSystemMgr::Box* mails = g_tarvoSystemMgr.GetBox(box)) mails->erase(id);
  } else if (TarvoMailEntry* mail = g_tarvoSystemMgr.FindMail(box, id)) {
    mail->removed = 1;
  }
  WindowMgrLink().RedrawWindow(kTarvoInboxWnd);
}

void CGameMode::OnMailItemsTaken(const PacketView& packet) {
  IGroupDWindowsLink& windows = GroupDWindowsLink();
  windows.EndMailItemsRequest();
  const int result = packet.U8(11);
  if (result != 0) {
    MailRefusalLine(result, kTextMailItemsRefused1, kTextMailItemsRefused2);
    return;
  }
  MailLine(kTextMailItemsTaken);
  g_clientState.ClearMailAttachments();
  if (TarvoMailEntry* mail = g_tarvoSystemMgr.FindMail(packet.U8(10), MailU64(packet, 2)))
    mail->attachments &= static_cast<std::uint8_t>(~TarvoMailEntry::kItemsAttached);
  WindowMgrLink().SendToWindow(kTarvoContentsWnd, kWndMsgReadDataAgain);
  windows.MailAttachmentReceived(TarvoMailEntry::kItemsAttached);
  WindowMgrLink().SendToWindow(kTarvoInboxWnd, kMailMsgInboxRefresh);
}

void CGameMode::OnMailMoneyTaken(const PacketView& packet) {
  IGroupDWindowsLink& windows = GroupDWindowsLink();
  windows.EndMailMoneyRequest();
  const int result = packet.U8(11);
  if (result != 0) {
    MailRefusalLine(result, kTextMailMoneyRefused1, kTextMailMoneyRefused2);
    return;
  }
  MailLine(kTextMailMoneyTaken);
  if (TarvoMailEntry* mail = g_tarvoSystemMgr.FindMail(packet.U8(10), MailU64(packet, 2)))
    mail->attachments &= static_cast<std::uint8_t>(~TarvoMailEntry::kMoneyAttached);
  windows.MailAttachmentReceived(TarvoMailEntry::kMoneyAttached);
}

void CGameMode::OnMailSent(const PacketView& packet) {
  const int result = packet.U8(2);
  if (result == 0) {
    MailLine(kTextMailSent);
  } else if (result <= static_cast<int>(std::size(kMailSendRefusals))) {
    SendMsg(kMailModeMsgCloseMailbox);
    MailLine(kMailSendRefusals[result - 1]);
  }
  WindowMgrLink().SendToWindow(kTarvoInboxWnd, kMailMsgInboxRefresh);
}

void CGameMode::OnMailCompose(const PacketView& packet) {
  if (packet.U8(26) != 1) {
    MailLine(kTextMailComposeRefused);
    return;
  }
  if (MailWindowOpen(kTarvoComposeWnd)) return;
  CClientState& state = g_clientState;
  state.ReturnMailAttachments();
  state.ClearMailAttachments();
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->MakeWindow(kTarvoComposeWnd);
  GroupDWindowsLink().SetMailRecipient(packet.Text(2, kMailSenderWidth));
}

void CGameMode::OnMailAttachmentRemoved(const PacketView& packet) {
  if (packet.U8(2) != 1) {
    MailLine(kTextMailTakeBackRefused);
    return;
  }
  CClientState& state = g_clientState;
  state.RemoveMailAttachment(packet.I16(3), packet.U16(5));
  state.m_mailAttachmentWeight = packet.I16(7);
}

void CGameMode::OnMailRecipient(const PacketView& packet) {
  const std::uint32_t character = packet.U32(2);
  if (character == 0) {
    MailLine(kTextMailNoRecipient);
    return;
  }
  if (!MailWindowOpen(kTarvoComposeWnd)) return;
  const int job = packet.U16(6);
  const bool hidden =
      std::find(std::begin(kMailHiddenJobs), std::end(kMailHiddenJobs), job) != std::end(kMailHiddenJobs);
  // The job is named as for the player's own sex: the reply does not carry the recipient's.
  const char* jobName = hidden ? GetMessageText(kTextMailHiddenJob) : g_clientState.GetJobName(job, -1);
  GroupDWindowsLink().ShowMailRecipient(character, "Lv" + std::to_string(packet.U16(8)),
                                        jobName ? jobName : "", CClientState::MakeIdDisplayCode(character),
                                        packet.Text(10, kMailSenderWidth));
}

void InstallMailHandlers() {
  static constexpr GameHandlerEntry kEntries[] = {
      {0x09EB, GameHandler<&CGameMode::OnMailContents>},
      {0x09ED, GameHandler<&CGameMode::OnMailSent>},
      {0x09F0, GameHandler<&CGameMode::OnMailList>},
      {0x09F2, GameHandler<&CGameMode::OnMailMoneyTaken>},
      {0x09F4, GameHandler<&CGameMode::OnMailItemsTaken>},
      {0x09F6, GameHandler<&CGameMode::OnMailDeleted>},
      {0x0A07, GameHandler<&CGameMode::OnMailAttachmentRemoved>},
      {0x0A12, GameHandler<&CGameMode::OnMailCompose>},
      {0x0A51, GameHandler<&CGameMode::OnMailRecipient>},
      {0x0A7D, GameHandler<&CGameMode::OnMailList>},
      {0x0AC2, GameHandler<&CGameMode::OnNewMails>},
  };
  InstallGameHandlers(kEntries);
}

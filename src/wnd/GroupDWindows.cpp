#include "wnd/GroupDWindows.h"

#include <string>

#include "core/WindowIds.h"
#include "ui/UIWindowMgr.h"
#include "wnd/CEntryQueueMgr.h"
#include "wnd/MailWindowsLink.h"
#include "wnd/UIEntryQueueListBox.h"
#include "wnd/UIEntryQueueStandByWnd.h"
#include "wnd/UIEntryQueueWnd.h"

// The entry-queue methods are the manager's and its windows' own.
void CGroupDWindows::ClearEntryQueue() {
  if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) queue->Clear();
}
void CGroupDWindows::OnEntryQueuePacket(std::uint16_t, const std::uint8_t* packet, int length) {
  if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) queue->HandlePacket(packet, length);
}

// The mail windows' operations.
void CGroupDWindows::RebuildMailInbox() {
  mailwnd::RebuildInbox();
}
void CGroupDWindows::NextMailInboxPage() {
  mailwnd::NextInboxPage();
}
void CGroupDWindows::UpdateMailInbox() {
  mailwnd::UpdateInbox();
}
void CGroupDWindows::OpenMailContents() {
  mailwnd::OpenContents();
}
void CGroupDWindows::EndMailItemsRequest() {
  mailwnd::EndItemsRequest();
}
void CGroupDWindows::EndMailMoneyRequest() {
  mailwnd::EndMoneyRequest();
}
void CGroupDWindows::MailAttachmentReceived(std::uint8_t flag) {
  mailwnd::AttachmentReceived(flag);
}
void CGroupDWindows::SetMailRecipient(const std::string& name) {
  mailwnd::SetRecipient(name);
}
void CGroupDWindows::ShowMailRecipient(std::uint32_t characterId, const std::string& level,
                                       const std::string& job, const std::string& idCode,
                                       const std::string& name) {
  mailwnd::ShowRecipient(characterId, level, job, idCode, name);
}

// The entry queue and the memorial dungeon window, as the replay snapshots ask.

bool CGroupDWindows::GetCurrentEntryId(std::int32_t& id) {
  const CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance();
  if (!queue || !queue->currentEntry) return false;
  id = queue->currentEntry->id;
  return true;
}
bool CGroupDWindows::SelectEntryById(std::int32_t id) {
  CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance();
  const EntryQueueRecord* record = CEntryQueueMgr::FindEntry(id);
  if (!queue || !record) return false;
  queue->currentEntry = record;
  return true;
}
std::uint8_t CGroupDWindows::GetQueuedFlag() {
  const CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance();
  return queue && queue->queued ? 1 : 0;
}
void CGroupDWindows::SetQueuedFlag(std::uint8_t flag) {
  if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) queue->queued = flag != 0;
}
std::string CGroupDWindows::GetQueueName() {
  const CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance();
  return queue ? queue->QueueName() : std::string();
}
std::string CGroupDWindows::GetReadyName() {
  const CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance();
  return queue ? queue->ReadyName() : std::string();
}
void CGroupDWindows::SetQueueName(const std::string& name) {
  if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) queue->SetQueueName(name.c_str());
}
void CGroupDWindows::SetReadyName(const std::string& name) {
  if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) queue->SetReadyName(name.c_str());
}
bool CGroupDWindows::GetEntryWindowLine(std::int32_t& line) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  const auto* w = windows ? dynamic_cast<UIEntryQueueWnd*>(windows->GetWindow(kEntryQueueWnd)) : nullptr;
  if (!w) return false;
  line = w->GetSelectedLine();
  return true;
}
bool CGroupDWindows::ChooseEntryWindowLine(std::int32_t line) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  UIWindow* w = windows ? dynamic_cast<UIEntryQueueWnd*>(windows->GetWindow(kEntryQueueWnd)) : nullptr;
  if (!w) return false;
  w->SendMsg(nullptr, UIEntryQueueListBox::kMsgLineChosen, 0, line);
  return true;
}
bool CGroupDWindows::GetStandByInfo(std::int32_t& persons, std::int32_t& waiting, std::string& queueName) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  const auto* w =
      windows ? dynamic_cast<UIEntryQueueStandByWnd*>(windows->GetWindow(kEntryQueueStandByWnd)) : nullptr;
  if (!w) return false;
  persons = w->Persons();
  waiting = w->Waiting();
  queueName = w->QueueName();
  return true;
}
bool CGroupDWindows::SetStandByInfo(const std::string& queueName, std::int32_t persons,
                                    std::int32_t waiting) {
  UIWindowMgr* windows = UIWindowMgr::GetInstance();
  auto* w =
      windows ? dynamic_cast<UIEntryQueueStandByWnd*>(windows->GetWindow(kEntryQueueStandByWnd)) : nullptr;
  if (!w) return false;
  w->SetInfo(queueName.c_str(), persons, waiting);
  return true;
}
// A snapshot opens the memorial dungeon window.
void CGroupDWindows::OpenMemorialDungeonWindow() {
  if (UIWindowMgr* windows = UIWindowMgr::GetInstance()) windows->MakeWindow(kMemorialDunWnd);
}

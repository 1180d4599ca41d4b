// Fixed sets of slots: the items and money attached to the mail being written, the shortcut bar's
// slots and use levels, the quest list, and the refresh notices of the skill and quest windows.
#include <algorithm>
#include <cstdint>

#include "core/WindowMgrLink.h"
#include "math/Saturating.h"
#include "state/ClientState.h"

namespace {

bool IsEmpty(const InventoryItem& slot) {
  return slot.count == 0;
}

}  // namespace

// ---- Mail attachments ----

bool CClientState::AddMailAttachment(const InventoryItem& item) {
  const auto same =
      std::find_if(std::begin(m_mailAttachments), std::end(m_mailAttachments),
                   [&](const InventoryItem& s) { return !IsEmpty(s) && s.index == item.index; });
  bool taken = true;
  if (same != std::end(m_mailAttachments))
    same->count = SaturatingAdd(same->count, item.count);
  else if (const auto free =
               std::find_if(std::begin(m_mailAttachments), std::end(m_mailAttachments), IsEmpty);
           free != std::end(m_mailAttachments))
    *free = item;
  else
    taken = false;
  ReadWindowAgain(kTarvoComposeWnd);
  return taken;
}

void CClientState::PutMailAttachment(const InventoryItem& item) {
  const auto free = std::find_if(std::begin(m_mailAttachments), std::end(m_mailAttachments), IsEmpty);
  if (free != std::end(m_mailAttachments)) *free = item;
}

InventoryItem CClientState::GetMailAttachment(int slot) const {
  return (slot >= 0 && slot < kMailAttachmentCount) ? m_mailAttachments[slot] : InventoryItem();
}

int CClientState::CountMailAttachments() const {
  return static_cast<int>(kMailAttachmentCount -
                          std::count_if(std::begin(m_mailAttachments), std::end(m_mailAttachments), IsEmpty));
}

// Only items that came from the inventory go back: the items of a mail being read (no inventory
// index) are not the player's yet.
void CClientState::ReturnMailAttachments() {
  for (const InventoryItem& slot : m_mailAttachments)
    if (!IsEmpty(slot) && slot.index != 0) AddInventoryItem(slot, true);
}

void CClientState::RemoveMailAttachment(std::int32_t index, std::int32_t amount) {
  const auto slot = std::find_if(std::begin(m_mailAttachments), std::end(m_mailAttachments),
                                 [index](const InventoryItem& s) { return !IsEmpty(s) && s.index == index; });
  if (slot != std::end(m_mailAttachments) && amount > 0) {
    // The inventory takes the amount the server moved; the slot keeps the rest, never below 0.
    const std::int32_t attached = slot->count;
    slot->count = amount;
    AddInventoryItem(*slot, true);
    const std::int64_t left = static_cast<std::int64_t>(attached) - amount;
    slot->count = static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
  }
  ReadWindowAgain(kTarvoComposeWnd);
}

// ---- Shortcut slots ----

void CClientState::ClearShortcutSlots() {
  std::fill(m_shortcutSlots, m_shortcutSlots + kShortcutBarSlots, ShortcutSlot{});
}

void CClientState::ClearShortcutTail() {
  std::fill(m_shortcutSlots + kShortcutBarSlots, m_shortcutSlots + kShortcutSlotCount, ShortcutSlot{});
}

void CClientState::ClearShortcutUseLevels() {
  std::fill(std::begin(m_shortcutValues), std::end(m_shortcutValues), 0);
}

std::int32_t CClientState::GetShortcutUseLevel(int slot) const {
  return (slot >= 0 && slot < kShortcutBarSlots) ? m_shortcutValues[slot] : 0;
}

// ---- Quests ----

bool CClientState::UpdateQuestState(const QuestRecord& record) {
  for (QuestRecord& q : m_questList) {
    if (q.questId == record.questId) {
      q.active = record.active;
      return false;
    }
  }
  m_questList.push_back(record);
  return true;
}

// ---- Refresh notices of the skill and quest windows ----

void CClientState::RefreshHomunSkillWnds() {
  ReadWindowAgain(kHomunSkillListWnd);
  ReadWindowAgain(kShortCutWnd);
}

void CClientState::RefreshMercSkillWnds() {
  ReadWindowAgain(kMerSkillListWnd);
  ReadWindowAgain(kShortCutWnd);
}

void CClientState::RefreshSkillWnds() {
  ReadWindowAgain(kNewSkillListWnd);
  ReadWindowAgain(kShortCutWnd);
  ReadWindowAgain(kQuikSlotWnd);
}

void CClientState::RefreshQuestWnd() {
  ReadWindowAgain(kQuestWnd);
}

void CClientState::RefreshQuestDetailWnd() {
  ReadWindowAgain(kQuestDetailWnd);
}

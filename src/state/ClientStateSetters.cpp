// Setters of the client state: the masked character name, the sex, per-actor delays, the shortcut
// and quick slots and their names, the blocked characters, and the per-skill value tables.
#include <algorithm>
#include <cstring>

#include "state/ClientState.h"
#include "ui/GameModeLink.h"

namespace {

// The character name is never kept in plain form: byte k is XOR-combined with byte k of this table.
// The mask hides the name from a casual look at memory; it is no protection.
constexpr std::uint8_t kNameMask[64] = {
    0x25, 0xDB, 0x9E, 0x69, 0x33, 0x96, 0xDE, 0xD2, 0x6C, 0xA5, 0x7C, 0x50, 0x9E, 0xC9, 0xC4, 0xCF,
    0x59, 0x39, 0xE1, 0xBC, 0x69, 0x95, 0xA3, 0xA4, 0x9A, 0xFA, 0x66, 0x66, 0x75, 0xE7, 0x9F, 0xF4,
    0x56, 0x3A, 0xD1, 0x0F, 0x59, 0x9A, 0xCC, 0xE3, 0xC0, 0x43, 0xC2, 0x48, 0x25, 0x9E, 0xCD, 0xA6,
    0x3F, 0x0D, 0x60, 0x41, 0xA1, 0xBF, 0x9B, 0xC8, 0xAB, 0x0E, 0x32, 0x1D, 0x64, 0x52, 0x5B, 0xCD,
};
constexpr std::size_t kMaxCharNameBytes = 63;

// Table sizes of the per-skill values.
constexpr std::size_t kPlayerSkillValues = 5395;  // skill ids 0 to 5394
constexpr std::size_t kSkillValuesFrom10000 = 20;
constexpr std::size_t kHomunSkillValues = 45;  // skill ids 8000 to 8044
constexpr std::size_t kMercSkillValues = 258;  // skill ids 8200 to 8457
constexpr std::int32_t kLastPlayerSkill = 5394;
constexpr std::int32_t kFirstHomunSkill = 8000, kLastHomunSkill = 8044;
constexpr std::int32_t kFirstMercSkill = 8200;

void SendSlot(int slot) {
  GameModeLink().SendMsg(IGameModeLink::kMsgSendShortcut, slot);
}

bool Holds(const ShortcutSlot& s, std::uint8_t kind, std::int32_t id, std::int16_t count) {
  return s.id == id && s.count == count && s.kind == kind;
}

// Stores (kind, id, count), or empties the slot for id 0.
void Store(ShortcutSlot& s, std::uint8_t kind, std::int32_t id, std::int16_t count) {
  s = id != 0 ? ShortcutSlot{kind, id, count} : ShortcutSlot{};
}

// Entry i of a table, 0 past its end.
std::int32_t Entry(const std::vector<std::int32_t>& table, std::int64_t i) {
  return (i >= 0 && static_cast<std::uint64_t>(i) < table.size()) ? table[static_cast<std::size_t>(i)] : 0;
}

void Put(std::vector<std::int32_t>& table, std::int64_t i, std::int32_t value) {
  if (i >= 0 && static_cast<std::uint64_t>(i) < table.size()) table[static_cast<std::size_t>(i)] = value;
}

}  // namespace

void CClientState::SetCharName(const char* name) {
  std::memset(m_maskedCharName, 0, sizeof m_maskedCharName);
  if (name) std::memcpy(m_maskedCharName, name, strnlen(name, kMaxCharNameBytes));
  for (std::size_t k = 0; k < sizeof m_maskedCharName; ++k) m_maskedCharName[k] ^= kNameMask[k];
}

const char* CClientState::GetCharName() const {
  static char shared[sizeof m_maskedCharName + 1];
  for (std::size_t k = 0; k < sizeof m_maskedCharName; ++k)
    shared[k] = static_cast<char>(m_maskedCharName[k] ^ kNameMask[k]);
  shared[sizeof m_maskedCharName] = '\0';
  return shared;
}

std::string CClientState::CopyCharName() const {
  char plain[sizeof m_maskedCharName];
  for (std::size_t k = 0; k < sizeof plain; ++k)
    plain[k] = static_cast<char>(m_maskedCharName[k] ^ kNameMask[k]);
  return std::string(plain, strnlen(plain, sizeof plain));
}

int CClientState::SetCharSex(int sex) {
  m_charSex = m_charSexCopy = sex & 1;
  return m_charSex;
}

int CClientState::GetCharSex() {
  if (m_charSex != m_charSexCopy) m_charSex = m_charSexCopy;
  return m_charSex;
}

void CClientState::SetActorDelay(std::int32_t actorId, std::int32_t delay) {
  for (auto& pair : m_actorDelays) {
    if (pair.first == actorId) {
      pair.second = delay;
      return;
    }
  }
  m_actorDelays.emplace_back(actorId, delay);
}

std::int32_t CClientState::GetActorDelayValue(std::int32_t actorId) const {
  for (const auto& pair : m_actorDelays)
    if (pair.first == actorId) return pair.second;
  return -1;
}

void CClientState::SetQuickSlot(std::uint8_t kind, std::int32_t id, std::int16_t count, int quickSlot) {
  if (quickSlot < 0 || quickSlot > 1) return;
  for (int i = 0; i < 2; ++i) {
    ShortcutSlot& s = m_shortcutSlots[kFirstQuickSlot + i];
    if (Holds(s, kind, id, count)) {
      s = ShortcutSlot{};
      SendSlot(kFirstQuickSlot + i);
    }
  }
  Store(m_shortcutSlots[kFirstQuickSlot + quickSlot], kind, id, count);
  SendSlot(kFirstQuickSlot + quickSlot);
}

void CClientState::SetShortcutSlot(std::uint8_t kind, std::int32_t id, std::int16_t count, int slot) {
  if (slot < 0 || slot >= kShortcutBarSlots) return;
  const int first = m_shortcutRow * kShortcutPageSlots;
  for (int i = first; i < first + kShortcutPageSlots && i < kShortcutBarSlots; ++i) {
    if (Holds(m_shortcutSlots[i], kind, id, count)) {
      m_shortcutSlots[i] = ShortcutSlot{};
      SendSlot(i);
    }
  }
  Store(m_shortcutSlots[slot], kind, id, count);
  SendSlot(slot);
}

void CClientState::SetShortcutName(const std::string& text, std::int32_t value, int slot) {
  if (slot < 0 || slot >= kShortcutBarSlots) return;
  const int first = m_shortcutRow * kShortcutPageSlots;
  for (int i = first; i < first + kShortcutPageSlots && i < kShortcutBarSlots; ++i) {
    if (m_shortcutNames[i] == text && m_shortcutValues[i] == value) {
      m_shortcutNames[i] = kNoShortcut;
      m_shortcutValues[i] = 0;
    }
  }
  if (!text.empty()) {
    m_shortcutNames[slot] = text;
    m_shortcutValues[slot] = value;
  } else {
    m_shortcutNames[slot] = kNoShortcut;
    m_shortcutValues[slot] = 0;
  }
}

void CClientState::SetShortcutValue(std::int32_t value, int slot) {
  if (slot < 0 || slot >= kShortcutBarSlots) return;
  m_shortcutValues[slot] = value;
}

void CClientState::SetBlockedChars(const BlockedChar* entries, int count) {
  const int kept = entries ? std::clamp(count, 0, kMaxBlockedChars) : 0;
  for (int i = 0; i < kMaxBlockedChars; ++i) m_blockedChars[i] = i < kept ? entries[i] : BlockedChar();
  m_blockedCharCount = kept;
}

// ---- Per-skill values ----

std::int32_t CClientState::GetSkillUseLevel(std::int32_t skillId) const {
  if (skillId >= 1 && skillId <= kLastPlayerSkill) return Entry(m_skillUseLevels, skillId);
  if (skillId > 10000) return Entry(m_skillUseLevels10000, static_cast<std::int64_t>(skillId) - 10000);
  if (skillId >= kFirstHomunSkill && skillId <= kLastHomunSkill)
    return Entry(m_homunSkillValues, skillId - 8000);
  return 0;
}

void CClientState::SetSkillUseLevel(std::int32_t skillId, std::int32_t level) {
  if (skillId >= 1 && skillId <= kLastPlayerSkill) Put(m_skillUseLevels, skillId, level);
}

std::int32_t CClientState::GetHomunSkillValue(std::int32_t skillId) const {
  return skillId < kFirstHomunSkill ? 0
                                    : Entry(m_homunSkillValues, static_cast<std::int64_t>(skillId) - 8000);
}

void CClientState::SetHomunSkillValue(std::int32_t skillId, std::int32_t value) {
  if (skillId >= kFirstHomunSkill) Put(m_homunSkillValues, static_cast<std::int64_t>(skillId) - 8000, value);
}

std::int32_t CClientState::GetMercSkillValue(std::int32_t skillId) const {
  return skillId < kFirstMercSkill ? 0 : Entry(m_mercSkillValues, static_cast<std::int64_t>(skillId) - 8200);
}

void CClientState::SetMercSkillValue(std::int32_t skillId, std::int32_t value) {
  if (skillId >= kFirstMercSkill) Put(m_mercSkillValues, static_cast<std::int64_t>(skillId) - 8200, value);
}

std::int32_t CClientState::GetSkillEffectId(std::int32_t skillId) const {
  return (skillId < 0 || skillId > kLastPlayerSkill) ? -1 : Entry(m_skillEffectIds, skillId);
}

std::int32_t CClientState::GetSkillEffectId2(std::int32_t skillId) const {
  return (skillId < 0 || skillId > kLastPlayerSkill) ? -1 : Entry(m_skillEffectIds2, skillId);
}

void CClientState::SizeSkillValueTables() {
  m_skillUseLevels.resize(kPlayerSkillValues, 0);
  m_skillUseLevels10000.resize(kSkillValuesFrom10000, 0);
  m_homunSkillValues.resize(kHomunSkillValues, 0);
  m_mercSkillValues.resize(kMercSkillValues, 0);
}

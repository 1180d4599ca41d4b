// What the client state asks of the hot-key, emotion and skill-tree scripts: hot-key entries and list
// sizes (list 1 keeps some entries free), the start-up hot-key reset, the emotion-word test, and the
// skill tree's set-up from the job chain.
#include <optional>
#include <string>
#include <vector>

#include "core/LuaBridge.h"
#include "core/WindowMgrLink.h"
#include "res/TextUtils.h"
#include "state/ClientState.h"

namespace {

constexpr int kReservedList = 1;
constexpr int kFirstReserved = 30;
constexpr int kLastReserved = 58;
// A job chain longer than any the game has: a script answering more is cut to it.
constexpr std::int32_t kMaxInheritChain = 32;
// Skills on one page of the skill tree, and prerequisites of one skill, far beyond any the game has: a
// script adding more (in a loop, say) adds nothing past them.
constexpr std::size_t kMaxSkillTreePageEntries = 1024;
constexpr std::size_t kMaxSkillTreeLinks = 32;

}  // namespace

// ---- Hot keys ----

HotKeyInfo CClientState::GetHotKey(int list, int index) const {
  int key = 0, value2 = 0;
  std::optional<std::string> text1, text2;
  HotKeyInfo info;
  if (m_luaHost &&
      m_luaHost->CallFunction("GetHotKey", "dd>ddss", list + 1, index, &key, &value2, &text1, &text2)) {
    info.key = key;
    info.value2 = value2;
    info.text1 = text1.value_or(std::string());
    info.text2 = text2.value_or(std::string());
  }
  return info;
}

int CClientState::GetHotKeyListSize(int list) const {
  int size = 0;
  if (!m_luaHost || !m_luaHost->CallFunction("GetOriginalHotKeyListSize", "d>d", list + 1, &size)) return 0;
  return size - CountReservedHotKeys(list, size);
}

int CClientState::CountReservedHotKeys(int list, int count) {
  if (list != kReservedList || count <= kFirstReserved) return 0;
  int met = 0;
  std::int64_t end = count;
  // No entry past the last reserved one needs looking at, however long the list.
  for (int entry = kFirstReserved; entry < end && entry <= kLastReserved; ++entry) {
    if (IsReservedHotKeyIndex(list, entry)) {
      ++met;
      ++end;  // a reserved entry is not shown: the walk goes one further
    }
  }
  return met;
}

int CClientState::HotKeyPositionToIndex(int list, int position) const {
  std::int64_t entry = static_cast<std::int64_t>(position) + CountReservedHotKeys(list, position);
  while (entry <= kLastReserved && IsReservedHotKeyIndex(list, static_cast<int>(entry))) ++entry;
  int size = 0;
  if (m_luaHost) m_luaHost->CallFunction("GetOriginalHotKeyListSize", "d>d", list + 1, &size);
  return entry >= 0 && entry < size ? static_cast<int>(entry) : -1;
}

bool CClientState::IsReservedHotKeyIndex(int list, int index) {
  if (list != kReservedList) return false;
  return index == 30 || index == 36 || (index >= 42 && index <= 50) || (index >= 52 && index <= 58);
}

void CClientState::ResetHotKeys() {
  if (!m_luaHost) return;
  m_luaHost->CallFunction("ResetTheHotKey", "dddd", 1, 132, 192, 18);
  m_luaHost->CallFunction("ResetTheHotKey", "dddd", 1, 135, 36, 18);
}

bool CClientState::IsEmotionText(const char* text) const {
  if (!text || !m_luaHost) return false;
  std::vector<std::string> words;
  SplitLineIntoWords(words, text);
  if (words.empty()) return false;
  std::string first = words[0];
  LowerCaseDbcs(first);
  int emotion = -1;
  return m_luaHost->CallFunction("ReqEmotionByMsgStr", "s>d", first, &emotion) && emotion >= 0;
}

// ---- Skill tree ----

std::int32_t CClientState::GetJobInheritEntry(std::int32_t position) const {
  if (!m_luaHost) return -1;
  const std::int32_t first = m_luaHost->GetTableInt("JobInheritTable", position);
  const std::int32_t second = m_luaHost->GetTableInt("JOB_INHERIT_LIST2", position);
  return second != -1 ? second : first;
}

void CClientState::InitSkillTree() {
  int chain = 0;
  if (!m_luaHost || !m_luaHost->CallFunction("GetInheritJob", "d>d", m_job, &chain) || chain == -1) return;
  for (std::list<SkillEntry>& page : m_skillTreeMaps) page.clear();
  m_skillTreeIndex.clear();
  if (chain > kMaxInheritChain) chain = kMaxInheritChain;
  for (std::int32_t n = chain; n >= 1; --n) {
    const std::int32_t job = GetJobInheritEntry(n);
    // A missing next entry (-1) counts as a next job; only 0 ends the chain.
    const int hasNext = (job != 0 && GetJobInheritEntry(n + 1) != 0) ? 1 : 0;
    m_luaHost->CallFunction("InitSkillTreeView", "dd", job, hasNext);
  }
}

void CClientState::RefreshSkillTree() {
  InitSkillTree();
  IWindowMgrLink& windows = WindowMgrLink();
  windows.SendToWindow(kNewSkillListWnd, kWndMsgRefresh);
  windows.ReapplyBasicInfoLayout();
}

void CClientState::AddSkillTreeEntry(int page, std::uint32_t skillId, const std::string& idName,
                                     std::int32_t treeCell, std::int32_t maxLevel, std::int32_t treeValue) {
  if (page < 0 || page > 2 || m_skillTreeMaps[page].size() >= kMaxSkillTreePageEntries) return;
  SkillEntry e;
  e.valid = 1;
  e.skillId = skillId;
  e.idName = idName;
  e.treeCell = treeCell;
  e.maxLevel = maxLevel;
  e.treeValue = treeValue;
  m_skillTreeMaps[page].push_back(std::move(e));
}

void CClientState::AddSkillTreeLink(std::uint32_t skillId, std::int32_t neededSkillId,
                                    std::int32_t neededLevel) {
  SkillEntry* e = FindSkillTreeEntry(skillId);
  if (e && e->valid != 0 && e->treeLinks.size() < kMaxSkillTreeLinks)
    e->treeLinks.emplace_back(neededSkillId, neededLevel);
}

SkillEntry* CClientState::FindSkillTreeEntry(std::uint32_t skillId) {
  for (std::list<SkillEntry>& page : m_skillTreeMaps)
    for (SkillEntry& e : page)
      if (e.skillId == skillId) return &e;
  return nullptr;
}

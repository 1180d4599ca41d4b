// Monsters' motions per skill, their sprite files and their lines of speech, from the job display
// names and the monster XML tables. The Korean service stores the tables' element names and texts
// letter-mirrored: keys are mirrored before a look-up and texts are un-mirrored on copies, so the
// documents themselves never change.
#include <cstddef>
#include <string>
#include <vector>

#include "core/MsgStringTable.h"
#include "res/ResourceCache.h"
#include "state/ClientState.h"
#include "state/StateRandom.h"
#include "state/StateText.h"
#include "ui/GameModeLink.h"

namespace {

const char kMonsterFolder[] = "\xB8\xF3\xBD\xBA\xC5\xCD\\";  // "몬스터\"

// The address words a talk line changes, in the order they are replaced.
struct WordPair {
  const char* from;
  const char* to;
};
const WordPair kAddressWords[] = {
    {"\xBE\xC6\xBA\xFC", "\xBE\xF6\xB8\xB6"},                                  // 아빠 -> 엄마
    {"\xC7\xFC\xB4\xD4", "\xB4\xA9\xB4\xD4"},                                  // 형님 -> 누님
    {"\xBF\xC0\xBA\xFC", "\xBE\xF0\xB4\xCF"},                                  // 오빠 -> 언니
    {"\xB5\xB5\xB7\xC3\xB4\xD4", "\xBE\xC6\xB0\xA1\xBE\xBE"},                  // 도련님 -> 아가씨
    {"\xC7\xFC\xBE\xBE", "\xBE\xC6\xB0\xA1\xBE\xBE"},                          // 형씨 -> 아가씨
    {"\xB5\xB5\xB7\xC3\xB4\xD4\xC0\xBA", "\xBE\xC6\xB0\xA1\xBE\xBE\xB4\xC2"},  // 도련님은 -> 아가씨는
    {"\xB5\xB5\xB7\xC3\xB4\xD4\xC0\xBB", "\xBE\xC6\xB0\xA1\xBE\xBE\xB8\xA6"},  // 도련님을 -> 아가씨를
    {"\xB5\xB5\xB7\xC3\xB4\xD4\xB0\xFA", "\xBE\xC6\xB0\xA1\xBE\xBE\xBF\xCD"},  // 도련님과 -> 아가씨와
    {"\xBE\xC6\xBA\xFC", "\xBE\xF6\xB8\xB6"},  // 아빠 -> 엄마 (five more times)
    {"\xBE\xC6\xBA\xFC", "\xBE\xF6\xB8\xB6"},
    {"\xBE\xC6\xBA\xFC", "\xBE\xF6\xB8\xB6"},
    {"\xBE\xC6\xBA\xFC", "\xBE\xF6\xB8\xB6"},
    {"\xBE\xC6\xBA\xFC", "\xBE\xF6\xB8\xB6"},
};

// Replaces every occurrence of `from` that starts on a character boundary.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (text.compare(at, from.size(), from) == 0) {
      text.replace(at, from.size(), to);
      at += to.size();
    } else {
      at += DbcsCharLength(text.c_str() + at, text.size() - at);
    }
  }
}

}  // namespace

std::string CClientState::MirroredKey(std::string key) {
  MirrorLetters(key.data());
  return key;
}

std::string CClientState::UnmirroredText(const std::string& text) {
  std::string copy = text;
  MirrorLetters(copy.data());
  return copy;
}

CXmlNode* CClientState::FindXmlChild(CXmlNode* node, const std::string& name) {
  return node ? node->FindChild(MirroredKey(name).c_str()) : nullptr;
}

std::vector<std::string> CClientState::CollectXmlTexts(CXmlNode* first) {
  std::vector<std::string> texts;
  if (!first) return texts;
  const std::string name = first->GetName();
  for (CXmlNode* n = first; n; n = n->FindNextSibling(name.c_str())) texts.push_back(n->GetText());
  return texts;
}

std::string CClientState::GetJobDisplayName(int job) const {
  if (job < 0 || job >= static_cast<int>(m_jobDisplayNames.size())) return std::string();
  const char* name = m_jobDisplayNames[static_cast<std::size_t>(job)];
  return name ? name : "";
}

std::string CClientState::GetMonsterResourceName(int job, const char* extension) const {
  const std::string name = GetJobDisplayName(job);
  // The display names may come from the scripts: they must not lead the path out of the folder.
  if (!IsPlainResourceName(name.c_str())) return std::string();
  const std::string path = kMonsterFolder + name + extension;
  return GetResourceCache().ExistsByString(path) ? path : std::string();
}

std::string CClientState::GetMonsterActName(int job) const {
  return GetMonsterResourceName(job, ".act");
}

std::string CClientState::GetMonsterSprName(int job) const {
  return GetMonsterResourceName(job, ".spr");
}

void CClientState::GetMonsterSkillAction(const char* monsterName, int skillId, int& action, int& loopType) {
  action = -1;
  std::string monster = monsterName ? monsterName : "";
  ToLowerDbcs(monster);
  CXmlNode* skill =
      FindXmlChild(FindXmlChild(FindXmlChild(&m_monsterSkillXml, "Monster_Action_Table"), monster),
                   "_" + std::to_string(skillId));
  if (!skill) return;
  CXmlNode* actionNode = FindXmlChild(skill, "action");
  CXmlNode* loopNode = FindXmlChild(skill, "loopType");
  if (!actionNode || !loopNode) {
    action = 0;
    loopType = 0;
    return;
  }
  action = ParseDecimal(UnmirroredText(actionNode->GetText()).c_str());
  loopType = ParseDecimal(UnmirroredText(loopNode->GetText()).c_str());
}

void CClientState::GetMonsterTalk(int job, int situation, int skillId, std::string& out, int actorId) {
  out.clear();
  const char* situationName = GetMonsterActionName(situation);
  if (!situationName) return;
  std::string monster = GetJobDisplayName(job);
  ToLowerDbcs(monster);
  CXmlNode* node = FindXmlChild(
      FindXmlChild(FindXmlChild(&m_monsterTalkXml, "enemy_monster_talk_table"), monster), situationName);
  if (situation >= 1 && situation <= 3) node = FindXmlChild(node, std::to_string(skillId));
  const std::vector<std::string> texts = CollectXmlTexts(node);
  if (texts.empty()) return;
  const std::string& line = texts[static_cast<std::size_t>(StateRandom().Next()) % texts.size()];
  FormatTalkLine(UnmirroredText(line).c_str(), out, actorId, false);
}

void CClientState::FormatTalkLine(const char* line, std::string& out, int actorId, bool replaceWords) const {
  std::string text = line ? line : "";
  if (!text.empty() && text[0] == '\t') text.erase(0, 1);
  if (replaceWords)
    for (const WordPair& pair : kAddressWords) ReplaceAll(text, pair.from, pair.to);

  std::string name = GameModeLink().FindActorName(actorId);
  if (name.empty()) {
    // The player's own actor carries the account id.
    if (actorId != m_accountId) {
      out.clear();
      return;
    }
    name = CopyCharName();
  }
  out = name + " : " + text;
  if (!out.empty() && out.back() == '\t') out.pop_back();
}

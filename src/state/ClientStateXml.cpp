// The three XML tables of the client state: what pets say, what monsters say, and the motion a
// monster plays for each of its skills. The look-ups that walk them belong to the monster and pet
// tables.
#include "core/UiLink.h"
#include "res/File.h"
#include "state/ClientState.h"

namespace {

// Parses the whole file into the document. With `keepWhenMissing` a file that cannot be opened
// leaves the document as it was; otherwise it parses as an empty text (no elements).
void ParseFile(const std::string& name, CXmlDocument& doc, bool keepWhenMissing) {
  CFile file;
  const bool opened = file.Open(name.c_str(), CFile::kModeRead, true, false);
  if (!opened && keepWhenMissing) return;
  static const char kEmpty[] = "";
  const char* begin = opened ? reinterpret_cast<const char*>(file.Data()) : kEmpty;
  const char* end = opened ? begin + file.GetSize() : kEmpty;
  doc.Parse(begin, end);
}

}  // namespace

void CClientState::LoadXmlTables() {
  ParseFile(UiLink().LocalizedPath("PetTalkTable.xml"), m_petTalkXml, false);
  ParseFile("MonsterSkillInfo.xml", m_monsterSkillXml, true);
  ParseFile("MonsterTalkTable.xml", m_monsterTalkXml, true);
}

const char* CClientState::GetMonsterActionName(int action) {
  static const char* const kNames[] = {"attack", "castskill", "useskill", "skillattacked",
                                       "hp50",   "hp25",      "dead"};
  if (action < 0 || action >= static_cast<int>(sizeof kNames / sizeof kNames[0])) return nullptr;
  return kNames[action];
}

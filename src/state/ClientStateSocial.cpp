// The client state's guild queries, the guild emblem cache under the working folder's "_tmpEmblem"
// and the chat-ban log "ProhibitionLog.gd". Both files are written through a temporary file and a
// rename, so that a failure leaves the old file whole.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/MsgStringTable.h"
#include "core/WindowMgrLink.h"
#include "platform/api/Clock.h"
#include "platform/api/FileSystem.h"
#include "platform/api/LocalTime.h"
#include "res/ServiceSettings.h"
#include "res/TextUtils.h"
#include "state/ChatBanLog.h"
#include "state/ClientState.h"
#include "state/GuildInfo.h"
#include "state/StateWorldLink.h"
#include "ui/GameModeLink.h"

namespace {

constexpr char kEmblemFolder[] = "_tmpEmblem";
constexpr char kEmblemExtension[] = ".ebm";
// A server name in a file name keeps at most this many bytes.
constexpr std::size_t kServerNameMax = 64;

// "채팅 로그 삭제 실패 : 채팅 금지를 준 기록이 없습니다."
constexpr char kBanLiftNoRecord[] =
    "\xC3\xA4\xC6\xC3 \xB7\xCE\xB1\xD7 \xBB\xE8\xC1\xA6 \xBD\xC7\xC6\xD0 : \xC3\xA4\xC6\xC3 "
    "\xB1\xDD\xC1\xF6\xB8\xA6 "
    "\xC1\xD8 \xB1\xE2\xB7\xCF\xC0\xCC \xBE\xF8\xBD\xC0\xB4\xCF\xB4\xD9.";
// "채팅 로그 삭제 안함 : 마이너스 된 시간이 기존의 채팅 금지 시간보다 짧습니다."
constexpr char kBanLiftShorter[] =
    "\xC3\xA4\xC6\xC3 \xB7\xCE\xB1\xD7 \xBB\xE8\xC1\xA6 \xBE\xC8\xC7\xD4 : \xB8\xB6\xC0\xCC\xB3\xCA\xBD\xBA "
    "\xB5\xC8 "
    "\xBD\xC3\xB0\xA3\xC0\xCC \xB1\xE2\xC1\xB8\xC0\xC7 \xC3\xA4\xC6\xC3 \xB1\xDD\xC1\xF6 "
    "\xBD\xC3\xB0\xA3\xBA\xB8\xB4\xD9 "
    "\xC2\xAA\xBD\xC0\xB4\xCF\xB4\xD9.";
// "채팅 로그 삭제 성공"
constexpr char kBanLiftDone[] = "\xC3\xA4\xC6\xC3 \xB7\xCE\xB1\xD7 \xBB\xE8\xC1\xA6 \xBC\xBA\xB0\xF8";
constexpr int kMsgBanBoxTitle = 3574;
constexpr int kGameMsgAskAccountName = 167;

bool EqualsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// Whether a listed name is "<prefix><version>.ebm" (the version in decimal, with its minus sign when
// negative, as the cache writes it): an older version of the emblem the prefix names.
bool IsEmblemVersionOf(const std::string& name, const std::string& prefix) {
  const std::size_t extension = sizeof kEmblemExtension - 1;
  if (name.size() <= prefix.size() + extension) return false;
  if (!EqualsNoCase(name.substr(0, prefix.size()), prefix)) return false;
  if (!EqualsNoCase(name.substr(name.size() - extension), kEmblemExtension)) return false;
  std::size_t first = prefix.size();
  const std::size_t end = name.size() - extension;
  if (name[first] == '-') ++first;
  if (first == end) return false;
  for (std::size_t i = first; i < end; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

// Whether a name of the working folder is a real folder (a link to one does not count).
bool IsOwnFolder(const std::string& name) {
  std::vector<plat::FolderEntry> entries;
  if (!plat::FindFiles(name, entries)) return false;
  for (const plat::FolderEntry& e : entries)
    if (EqualsNoCase(e.name, name)) return e.isFolder && !e.isLink;
  return false;
}

void ShowBanBox(const char* text) {
  WindowMgrLink().RunModalMessageBox(text, 0, GetMessageText(kMsgBanBoxTitle));
}

}  // namespace

// ---- Guild queries ----

bool CClientState::IsGuildMemberName(const std::string& name) const {
  for (const GuildMemberInfo& m : g_guildInfo.m_members)
    if (m.charName == name) return true;
  return name == g_guildInfo.m_masterName;
}

int CClientState::IsLookalikeGuildMember(const char* name) const {
  if (!name) return 0;
  const std::list<GuildMemberInfo> members = g_guildInfo.m_members;
  for (const GuildMemberInfo& m : members) {
    if (m.charName == name) continue;
    if (CompareLookalikeName(name, m.charName.c_str()) == 0) return 1;
  }
  return 0;
}

// ---- Guild emblem cache ----

std::string CClientState::MakeSafeServerName(const std::string& name) {
  // Byte by byte: a separator must not survive even as the trail byte of a double-byte character.
  std::string safe = name;
  for (char& c : safe) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || std::strchr("\\/:*?\"<>|", c)) c = '_';
  }
  for (char& c : safe) {
    if (c != '.') break;
    c = '_';
  }
  safe.resize(WholeCharsPrefix(static_cast<unsigned>(ServiceCodePage), safe, kServerNameMax).size());
  return safe;
}

void CClientState::SaveGuildEmblem(const std::uint8_t* bytes, int count, int guildId, int version) {
  if (guildId == g_guildInfo.m_guildId) g_guildInfo.m_emblemId = version;
  if (count < 0 || (count > 0 && !bytes)) return;

  if (!IsOwnFolder(kEmblemFolder)) {
    if (plat::Exists(kEmblemFolder) || !plat::CreateFolder(kEmblemFolder)) return;
  }
  const std::string folder = std::string(kEmblemFolder) + "\\";

  // Older versions of this server's emblem of the guild.
  const std::string prefix = MakeSafeServerName(m_serverName) + "_" + std::to_string(guildId) + "_";
  std::vector<plat::FolderEntry> entries;
  if (plat::FindFiles(folder + prefix + "*" + kEmblemExtension, entries)) {
    for (const plat::FolderEntry& e : entries) {
      if (e.isFolder || !IsEmblemVersionOf(e.name, prefix)) continue;
      if (!e.isLink) plat::MakeWritable(folder + e.name);
      plat::DeleteFile(folder + e.name);
    }
  }

  // The name MakeEmblemFileName gives (for every version, 0 and below too: the cache never names the
  // built-in flag files).
  const std::string name = prefix + std::to_string(version) + kEmblemExtension;
  plat::WriteWholeFileReplacing(folder + name, bytes, static_cast<std::size_t>(count));
}

// ---- Chat-ban log ----

void CClientState::AppendChatBanLog(int actorId, int minutes) {
  IStateActor* actor = StateWorldLink().GetActor(actorId);
  if (!actor) return;
  ChatBanRecord record;
  record.targetId = actorId;
  record.targetAppearId = actor->AppearId();
  record.minutes = minutes;
  SetChatBanText(record.accountName, kChatBanUnassignedAccount);
  SetChatBanText(record.charName, GameModeLink().FindActorName(actorId).c_str());
  SetChatBanText(record.serverName, m_selectedServerName.c_str());
  const plat::LocalDateTime now = plat::LocalNow();
  record.date = PackChatBanDate(now.year, now.month, now.day);
  record.time = PackChatBanTime(now.hour, now.minute, now.second);
  m_prohibitLog.push_back(record);

  // The file's readable records stay as they are; a corrupt tail is dropped.
  std::vector<std::uint8_t> old;
  std::vector<ChatBanRecord> kept;
  std::size_t validEnd = 0;
  if (plat::ReadWholeFile(kChatBanLogFile, old)) ParseChatBanLog(old.data(), old.size(), kept, &validEnd);
  std::vector<std::uint8_t> out;
  const std::uint32_t count = static_cast<std::uint32_t>(kept.size() + 1);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(count >> shift));
  if (validEnd > 4)
    out.insert(out.end(), old.begin() + 4, old.begin() + static_cast<std::ptrdiff_t>(validEnd));
  AppendChatBanRecordBytes(out, record);
  plat::WriteWholeFileReplacing(kChatBanLogFile, out.data(), out.size());
}

void CClientState::RemoveChatBanLog(int actorId, int minutes) {
  auto last = std::find_if(m_prohibitLog.rbegin(), m_prohibitLog.rend(),
                           [&](const ChatBanRecord& r) { return r.targetId == actorId; });
  if (last == m_prohibitLog.rend()) {
    ShowBanBox(kBanLiftNoRecord);
    return;
  }
  if (static_cast<std::uint32_t>(minutes) < static_cast<std::uint32_t>(last->minutes)) {
    ShowBanBox(kBanLiftShorter);
    return;
  }
  m_prohibitLog.erase(std::next(last).base());
  ShowBanBox(kBanLiftDone);
}

int CClientState::CountChatBans(int actorId) {
  IStateActor* actor = StateWorldLink().GetActor(actorId);
  if (!actor) return -1;
  const int appearId = actor->AppearId();
  m_banTargetAppearId = appearId;
  // The server's name as a record keeps it.
  char server[32];
  SetChatBanText(server, m_selectedServerName.c_str());
  int count = 0;
  bool named = false;
  for (const ChatBanRecord& r : m_prohibitLog) {
    if (std::strcmp(r.serverName, server) != 0) continue;
    if (std::strcmp(r.accountName, kChatBanUnassignedAccount) != 0) named = true;
    if (r.targetAppearId == appearId) ++count;
  }
  if (named) return count;
  const bool asked =
      std::any_of(m_prohibitLog3.begin(), m_prohibitLog3.end(),
                  [&](const std::pair<std::int32_t, std::uint32_t>& p) { return p.first == actorId; });
  if (!asked) {
    m_prohibitLog3.emplace_back(actorId, plat::TimeGetTime());
    GameModeLink().SendMsg(kGameMsgAskAccountName, actorId);
  }
  return count;
}

void CClientState::LoadChatBanLog() {
  m_prohibitLog.clear();
  std::vector<std::uint8_t> bytes;
  if (!plat::ReadWholeFile(kChatBanLogFile, bytes)) return;
  ParseChatBanLog(bytes.data(), bytes.size(), m_prohibitLog);
}

void CClientState::ForgetAccountNameRequest(int actorId) {
  m_prohibitLog3.erase(
      std::remove_if(m_prohibitLog3.begin(), m_prohibitLog3.end(),
                     [&](const std::pair<std::int32_t, std::uint32_t>& p) { return p.first == actorId; }),
      m_prohibitLog3.end());
}

// ---- Buying-store item list ----

bool CClientState::LoadBuyingStoreItemList() {
  m_buyingStoreItemIds.clear();
  m_buyingStoreItemIds.reserve(512);
  std::vector<char*> tokens;
  const bool read = m_tableReader.LoadTextTable(tokens, "BuyingStoreItemList.txt", 0);
  for (const char* token : tokens) m_buyingStoreItemIds.push_back(std::atoi(token));
  return read;
}

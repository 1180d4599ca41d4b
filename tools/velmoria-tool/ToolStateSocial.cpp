// velmoria-tool state chat | startup | banlog: the client state's chat-command parser, its start-up
// table loading step by step, and a chat-ban log file.
//   chat LINE [--service S] [--dir DIR]  parses a typed line (a UTF-8 line is taken as its code page 949
//                                        text) and prints the command id, the message offset and the
//                                        three argument texts
//   startup [--dir DIR] [--service S]    runs the 24 start-up steps in a folder and prints, per step,
//                                        the sizes of the tables it filled and its milliseconds
//   banlog FILE                          prints the records of a "ProhibitionLog.gd" (a host path)
// Texts are printed as their bytes, with bytes outside printable ASCII as \xNN.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ToolCommands.h"
#include "core/ClientInfo.h"
#include "core/LuaBridge.h"
#include "core/MsgStringTable.h"
#include "data/BuiltinMessageTable.h"
#include "platform/api/CodePage.h"
#include "platform/api/FileSystem.h"
#include "res/ServiceSettings.h"
#include "state/ChatBanLog.h"
#include "state/ClientState.h"
#include "state/ItemTables.h"
#include "state/WordFilter.h"

namespace {

// Folder, service, code page and archives as start-up sets them; false when the folder is refused.
bool Prepare(const std::string& dir, long service) {
  if (!dir.empty() && !plat::SetWorkingFolder(dir)) {
    std::fprintf(stderr, "velmoria-tool: cannot use the folder %s\n", dir.c_str());
    return false;
  }
  ServiceType = static_cast<int>(service);
  SelectLanguage();
  OpenArchives();
  SetBuiltinMessageTable(BuiltinMessageSlots(), kBuiltinMessageSlotCount);
  return true;
}

// The options "--dir DIR" and "--service S" from args[first] on; false for any other word, or for a
// service that ParseInt refuses.
bool ParseFolderOptions(const ToolArgs& args, std::size_t first, std::string& dir, long& service) {
  for (std::size_t i = first; i < args.size(); ++i) {
    const bool hasNext = i + 1 < args.size();
    if (args[i] == "--dir" && hasNext) {
      dir = args[++i];
    } else if (args[i] == "--service" && hasNext) {
      if (!ParseInt(args[++i], service)) return false;
    } else {
      return false;
    }
  }
  return true;
}

int Chat(const ToolArgs& args) {
  if (args.size() < 2) return StateUsage();
  std::string line = args[1], dir;
  long service = 0;
  if (!ParseFolderOptions(args, 2, dir, service)) return StateUsage();
  if (!Prepare(dir, service)) return 1;
  bool converted = false;
  const std::string local = plat::Utf8ToMultiByte(949, line, &converted);
  if (converted) line = local;
  LoadMessageTable();
  CClientState& state = g_clientState;
  state.BuildChatCommandTable();
  ChatCommandId id = kChatCommandUnknown;
  ChatCommandArgs values;
  const int offset = state.ParseChatCommand(line.c_str(), id, values);
  StateLine("id", id);
  StateLine("offset", offset);
  StateLine("message", offset >= 0 ? line.substr(static_cast<std::size_t>(offset)) : std::string());
  StateLine("arg1", values[0]);
  StateLine("arg2", values[1]);
  StateLine("arg3", values[2]);
  return 0;
}

// Sizes of what a step filled, as "name=count" pairs.
std::string StepSizes(const CClientState& s, int step) {
  auto n = [](const char* name, std::size_t count) {
    return std::string(name) + "=" + std::to_string(count);
  };
  switch (step) {
    case 1:
      return n("weaponHitSounds", s.m_weaponHitSounds.size());
    case 2:
      return n("jobHitSounds", s.m_jobHitSounds.size());
    case 3:
      return n("mapObjLights", s.m_mapObjLightTable.size());
    case 4:
      return n("mapMusic", s.m_mp3NameTable.size());
    case 5:
      return n("indoorMaps", s.m_indoorMapNames.size());
    case 6:
      return n("viewPoints", s.m_viewPointTable.size());
    case 7:
      return n("skillEffects", s.m_skillEffectIds.size());
    case 8: {
      std::size_t texts = 0;
      for (int m = 0; m < kMessageCount; ++m)
        if (std::strcmp(GetRawMessageText(m), "NO MSG") != 0) ++texts;
      return n("messages", texts);
    }
    case 9:
      return n("forbiddenWords", g_wordFilter.GetWordCount());
    case 10:
      return n("petTalk", s.m_petTalkXml.GetFirstChild() ? 1 : 0) + " " +
             n("monsterSkill", s.m_monsterSkillXml.GetFirstChild() ? 1 : 0) + " " +
             n("monsterTalk", s.m_monsterTalkXml.GetFirstChild() ? 1 : 0);
    case 11:
      return n("mapNames", s.m_mapNameTable.size());
    case 12:
      return n("items", ItemTables().ItemCount()) + " " + n("cards", ItemTables().CardCount());
    case 13:
      return n("fogParameters", s.m_fogParameterTable.size());
    case 14:
      return n("jobScales", s.m_jobScaleTable.size());
    case 15:
      return n("scriptHost", s.m_luaHost && s.m_luaHost->IsOpen() ? 1 : 0) + " " +
             n("bookingRegions", s.m_partyBookingList.RegionNames.size());
    case 16:
      return n("bodySprites", s.m_jobBodySpriteNames.size()) + " " +
             n("headgear", s.m_headgearSuffixes.size());
    case 17:
      return n("jobNames", s.m_jobDisplayNames.size());
    case 18:
      return n("commands", s.m_chatCommandTable.size()) + " " +
             n("listShortcuts", s.m_commandListShortcuts.size()) + " " +
             n("listWindows", s.m_commandListWindows.size());
    case 19:
      return "-";
    case 20:
      return "-";
    case 21:
      return n("inventory", s.m_inventory.size());
    case 22:
      return n("chatShortcuts", s.m_chatShortcutTexts.size());
    case 23:
      return n("buyingStoreItems", s.m_buyingStoreItemIds.size());
    case 24:
      return n("mapPositions", s.m_mapPosTable.names.size()) + " " +
             n("mapPosGroups", s.m_mapPosTable.groups.size());
    default:
      return "-";
  }
}

int Startup(const ToolArgs& args) {
  std::string dir;
  long service = 0;
  if (!ParseFolderOptions(args, 1, dir, service)) return StateUsage();
  if (!Prepare(dir, service)) return 1;
  CClientState& state = g_clientState;
  double total = 0.0;
  for (int step = 1; step <= CClientState::kStartupStepCount; ++step) {
    const auto start = std::chrono::steady_clock::now();
    state.RunStartupStep(step);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    total += ms;
    std::printf("step %2d  %-24s %s  %.3f ms\n", step, CClientState::StartupStepName(step),
                StepSizes(state, step).c_str(), ms);
  }
  std::printf("total %.3f ms\n", total);
  GetLuaBridge().Close();
  return 0;
}

int BanLog(const ToolArgs& args) {
  if (args.size() != 2) return StateUsage();
  std::unique_ptr<plat::IFile> file = plat::OpenForReadHost(args[1]);
  if (!file) {
    std::fprintf(stderr, "velmoria-tool: cannot read %s\n", args[1].c_str());
    return 1;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->Size()));
  if (!bytes.empty() && !file->ReadAt(0, bytes.data(), bytes.size())) {
    std::fprintf(stderr, "velmoria-tool: cannot read %s\n", args[1].c_str());
    return 1;
  }
  std::vector<ChatBanRecord> records;
  std::uint32_t claimed = 0;
  const bool whole = ParseChatBanLog(bytes.data(), bytes.size(), records, nullptr, &claimed);
  StateLine("count", static_cast<long long>(claimed));
  StateLine("read", static_cast<long long>(records.size()));
  StateLine("complete", whole ? 1 : 0);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ChatBanRecord& r = records[i];
    char date[48];
    std::snprintf(date, sizeof date, "%04u-%02u-%02u %02u:%02u:%02u", r.date >> 16, (r.date >> 8) & 0xFF,
                  r.date & 0xFF, r.time >> 16, (r.time >> 8) & 0xFF, r.time & 0xFF);
    std::printf("record %zu: target %d appear %d minutes %d at %s account \"%s\" name \"%s\" server \"%s\"\n",
                i, r.targetId, r.targetAppearId, r.minutes, date, EscapedBytes(r.accountName).c_str(),
                EscapedBytes(r.charName).c_str(), EscapedBytes(r.serverName).c_str());
  }
  return 0;
}

}  // namespace

int CmdStateSocial(const ToolArgs& args) {
  if (args.empty()) return StateUsage();
  if (args[0] == "chat") return Chat(args);
  if (args[0] == "startup") return Startup(args);
  if (args[0] == "banlog") return BanLog(args);
  return StateUsage();
}

// velmoria-tool state show [--dir DIR] [--seed N]: runs the client state's full reset and start-up
// initialisation in a folder (the working folder by default) and prints its named values as
// "key = value" lines. With --seed the random numbers come from that seed instead of the time. The
// command-line password is never printed (the tool sets none).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ToolCommands.h"
#include "core/LuaBridge.h"
#include "platform/api/FileSystem.h"
#include "state/ClientState.h"
#include "state/StateRandom.h"

std::string EscapedBytes(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

void StateLine(const char* key, long long value) {
  std::printf("%s = %lld\n", key, value);
}
void StateLine(const char* key, const std::string& text) {
  std::printf("%s = %s\n", key, EscapedBytes(text).c_str());
}

namespace {

// The C library's generator, seeded with a fixed value whatever the state asks for.
class FixedSeedRand : public CRandSource {
 public:
  explicit FixedSeedRand(unsigned seed) : seed_(seed) {}
  void Seed(unsigned) override { CRandSource::Seed(seed_); }

 private:
  unsigned seed_;
};

void Show(const CClientState& s) {
  StateLine("hp", s.m_hp);
  StateLine("maxHp", s.m_maxHp);
  StateLine("sp", s.m_sp);
  StateLine("maxSp", s.m_maxSp);
  StateLine("money", s.m_money);
  StateLine("baseLevel", s.m_baseLevel);
  StateLine("jobLevel", s.m_jobLevel);
  StateLine("baseExpNext", s.m_baseExpNext);
  StateLine("jobExpNext", s.m_jobExpNext);
  StateLine("statusPoints", s.m_statusPoints);
  std::printf("cameraDistance = %.6f\n", static_cast<double>(s.m_cameraDistance));
  StateLine("vendingSlotLimit", s.m_vendingSlotLimit);
  StateLine("buyingStoreSlotLimit", s.m_buyingStoreSlotLimit);
  StateLine("attackRange", s.m_attackRange);
  StateLine("charName", s.CopyCharName());
  StateLine("accountName", std::string(s.m_accountName));
  StateLine("hasCommandLinePassword", s.m_hasCommandLinePassword);
  StateLine("accountId", s.m_accountId);
  StateLine("mapType", s.m_mapType);
  StateLine("petId", s.m_petId);
  StateLine("homunId", s.m_homunId);
  StateLine("mercId", s.m_mercId);
  StateLine("companionId", s.m_companionId);
  StateLine("petJob", s.m_petJob);
  StateLine("homunMaxHp", s.m_homunValues.maxHp);
  StateLine("homunIntimacy", s.m_homunValues.intimacy);
  StateLine("homunFullness", s.m_homunValues.fullness);
  StateLine("mercName", std::string(s.m_mercName));
  StateLine("mercMaxHp", s.m_mercValues.maxHp);
  StateLine("isEffectOn", s.isEffectOn);
  StateLine("isStateInfo", s.m_isStateInfo);
  StateLine("mouseExclusive", s.m_mouseExclusive);
  StateLine("isLowMemory", s.m_isLowMemory);
  StateLine("localTimeOffset", s.m_localTimeOffset);
  std::string slots;
  for (std::uint8_t index : s.m_randomSlotIndex) slots += (slots.empty() ? "" : " ") + std::to_string(index);
  StateLine("randomSlotIndex", slots);
  StateLine("scriptHost", s.m_luaHost && s.m_luaHost->IsOpen() ? "open" : "closed");
}

}  // namespace

int StateUsage() {
  std::fprintf(stderr, "usage: velmoria-tool %s\n", kStateUsage);
  return 2;
}

int CmdState(const ToolArgs& args) {
  if (!args.empty() && (args[0] == "idcode" || args[0] == "lookalike")) return CmdStateLists(args);
  if (!args.empty() && (args[0] == "lua" || args[0] == "options")) return CmdStateScripts(args);
  if (!args.empty() && (args[0] == "job" || args[0] == "sprites")) return CmdStateBuiltin(args);
  if (!args.empty() && (args[0] == "chat" || args[0] == "startup" || args[0] == "banlog"))
    return CmdStateSocial(args);
  if (!args.empty() && (args[0] == "skill-fx" || args[0] == "status-icon" || args[0] == "pet"))
    return CmdStatePresentation(args);
  if (!args.empty() && args[0] != "show") return CmdStateTables(args);
  if (args.empty()) return StateUsage();
  std::string dir;
  bool seeded = false;
  unsigned seed = 0;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--dir" && i + 1 < args.size()) {
      dir = args[++i];
    } else if (args[i] == "--seed" && i + 1 < args.size()) {
      const std::string& text = args[++i];
      errno = 0;
      char* end = nullptr;
      const unsigned long v = std::strtoul(text.c_str(), &end, 10);
      if (text.empty() || text[0] == '-' || *end != '\0' || errno == ERANGE || v > 0xFFFFFFFFul)
        return StateUsage();
      seeded = true;
      seed = static_cast<unsigned>(v);
    } else {
      return StateUsage();
    }
  }
  if (!dir.empty() && !plat::SetWorkingFolder(dir)) {
    std::fprintf(stderr, "velmoria-tool: cannot use the folder %s\n", dir.c_str());
    return 1;
  }
  FixedSeedRand fixed(seed);
  if (seeded) SetStateRandom(&fixed);
  g_clientState.ResetAll();
  g_clientState.Init();
  Show(g_clientState);
  SetStateRandom(nullptr);
  GetLuaBridge().Close();
  return 0;
}

#pragma once
// What the skill tests start from, on top of the packet loop's fixture: recording windows for the ids
// the skill messages and lists open or refresh, the chat channel of every chat line, a data script that
// names skills and says which use level can be chosen, a local player of the real class, and an actor
// object that keeps the balloon texts it is sent.
#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

#include "actor/Player.h"
#include "core/LuaBridge.h"
#include "game/packets/GamePacketsTest.h"
#include "state/SkillEntry.h"

// The window manager's link of the tests that also logs the channel of each chat line
// ("channel <kind>", right after its "chat" line).
class SkillChatLink : public GameRecordingWindowMgrLink {
 public:
  explicit SkillChatLink(GameEventLog& log) : GameRecordingWindowMgrLink(log), log_(log) {}
  void AddChatLine(const char* text, std::uint32_t colour, int kind) override {
    GameRecordingWindowMgrLink::AddChatLine(text, colour, kind);
    log_.events.push_back("channel " + std::to_string(kind));
  }

 private:
  GameEventLog& log_;
};

// An actor object that keeps the texts of its balloon message (7).
class ShoutTarget : public CGameObject {
 public:
  std::int64_t SendMsg(CGameObject*, std::int64_t message, std::int64_t a1, std::int64_t, std::int64_t,
                       std::int64_t) override {
    if (message == 7) texts.emplace_back(reinterpret_cast<const char*>(a1));
    return 0;
  }
  std::vector<std::string> texts;
};

class SkillsTest : public GamePacketsTest {
 protected:
  static constexpr int kAccountId = 2000001;
  static constexpr int kCharId = 150001;
  static constexpr int kHomunId = 5001;
  static constexpr int kMercId = 6001;

  SkillsTest() {
    for (int id : WindowIds()) {
      WindowClass c;
      c.make = [this](int windowId, int) { return new GameRecordingWnd(windowId, log); };
      RegisterWindowClass(id, c);
    }
    lua.Open();
    const char* script =
        "function GetSkillName(id)\n"
        "  if id == 28 then return 'Heal' end\n"
        "  if id == 336 then return 'Call Partner' end\n"
        "  if id == 999 then return string.rep('%n', 200) end\n"
        "  return 'Skill' .. id\n"
        "end\n"
        "function GetSkillIdName(id) return 'ID_' .. id end\n"
        "function IsLevelUseSkill(id) return id == 28 or id == 21 end\n"
        "function GetInheritJob(job) return 0 end\n";
    EXPECT_EQ(luaL_dostring(lua.State(), script), 0);
    g_clientState.m_luaHost = &lua;
    g_clientState.m_accountId = kAccountId;
    g_clientState.m_charId = kCharId;
    g_clientState.m_homunId = kHomunId;
    g_clientState.m_mercId = kMercId;
  }
  ~SkillsTest() override {
    Stop();
    g_clientState.m_luaHost = nullptr;
    for (int id : WindowIds()) UnregisterWindowClass(id);
  }

  static std::vector<int> WindowIds() {
    return {kPetTamingDeceiveWnd, kSelectCartWnd,   kCollectionSystemWnd, kMerchantItemMyShopWnd,
            kChatRoomWnd,         kNewSkillListWnd, kGuildSkillWnd,       kShortCutWnd,
            kHomunSkillListWnd,   kMerSkillListWnd};
  }

  // Starts the mode and puts a local player of the real class into its world.
  CPlayer& StartWithPlayer() {
    StartLoop();
    auto made = std::make_unique<CPlayer>();
    CPlayer* raw = made.get();
    mode->m_world->AddObject(std::move(made));
    mode->m_world->player = raw;
    log.events.clear();
    return *raw;
  }

  void OpenWindow(int id) {
    UIWindowMgr::GetInstance()->MakeWindow(id);
    log.events.clear();
  }

  std::int64_t Msg(int id, std::int64_t v1 = 0, std::int64_t v2 = 0, std::int64_t v3 = 0,
                   std::int64_t v4 = 0) {
    return mode->SendMsg(id, v1, v2, v3, v4);
  }
  static std::int64_t Ptr(const void* p) {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(p));
  }

  // A present skill of the player's list (its id name from the script).
  static SkillEntry Skill(std::uint32_t id, std::uint32_t kind, std::int32_t level, std::int32_t range = 0) {
    SkillEntry e;
    e.valid = 1;
    e.skillId = id;
    e.targetType = kind;
    e.level = level;
    e.range = range;
    return e;
  }
  // The skill as a record of the player's list.
  static const SkillEntry* Listed(std::uint32_t id, std::uint32_t kind, std::int32_t level,
                                  std::int32_t range = 0) {
    g_clientState.UpdatePlayerSkillAndType(Skill(id, kind, level, range), false);
    for (const SkillEntry& e : g_clientState.m_playerSkills)
      if (e.skillId == id) return &e;
    return nullptr;
  }

  static Bytes Le32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  }
  static Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  CLuaBridge lua;
  SkillChatLink chatLink{log};
};

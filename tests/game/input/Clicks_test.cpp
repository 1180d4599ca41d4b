// Clicks on what lies under the cursor: cursors, attack orders, NPC talk, items, skills aimed at actors
// and the ground, the companions' Alt commands, and the Shift state the actors' pick boxes read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/input/InputTest.h"
#include "game/requests/GameRequest.h"
#include "ui/GameModeLink.h"
#include "ui/UINameBalloonText.h"
#include "ui/WindowFactory.h"
#include "world/World.h"

namespace {

constexpr std::uint32_t kClickTargetId = 3000;
constexpr std::uint32_t kHomunId = 5001, kMercId = 5002;

class InputClicksTest : public InputTest {
 protected:
  // The player's homunculus, or else mercenary, standing at (19, 19).
  void AddCompanion(bool homunculus) {
    g_clientState.m_homunValues.present = homunculus ? 1 : 0;
    g_clientState.m_mercValues.present = homunculus ? 0 : 1;
    g_clientState.m_homunId = static_cast<std::int32_t>(kHomunId);
    g_clientState.m_mercId = static_cast<std::int32_t>(kMercId);
    Add(homunculus ? 6001 : 6017, homunculus ? kHomunId : kMercId, 19, 19);
  }
};

// The player's messages but the release (15) every click ends with.
std::vector<std::string> WithoutRelease(const std::vector<std::string>& messages) {
  std::vector<std::string> out;
  for (const std::string& m : messages)
    if (m.rfind("15 ", 0) != 0) out.push_back(m);
  return out;
}

TEST_F(InputClicksTest, WhatLiesUnderTheCursorChoosesCursorAndOrder) {
  const unsigned shift = plat::kVkShift, ctrl = plat::kVkControl;
  struct Case {
    const char* name;
    int kind, job;
    std::vector<unsigned> keys;  // held for the click
    int subMode;
    int property;  // map property 7 or 8 set (0 none)
    bool pvp, guildWar, noCtrl;
    int pk;
    int hoverCursor;
    std::vector<std::string> player;
    bool attackLock;  // message 26 with 1
    int continuous;
  };
  const std::vector<Case> cases = {
      {"npc", 0, 60, {}, 0, 0, false, false, false, 0, 1, {"16 22 22 0"}, false, 0},
      {"warp portal walks in", 0, 45, {}, 0, 0, false, false, false, 0, 7, {"17 25 22 0"}, false, 0},
      {"monster", 0, 1002, {}, 0, 0, false, false, false, 0, 5, {"10 3000 1 0"}, true, 0},
      {"monster with ctrl", 0, 1002, {ctrl}, 0, 0, false, false, false, 0, 5, {"10 3000 0 0"}, true, 1},
      {"monster with /noctrl", 0, 1002, {}, 0, 0, false, false, true, 0, 5, {"10 3000 0 0"}, true, 1},
      {"ctrl on a guild-war world",
       0,
       1002,
       {ctrl},
       0,
       0,
       false,
       true,
       false,
       0,
       5,
       {"10 3000 1 0"},
       true,
       0},
      {"monster with shift refuses", 0, 1002, {shift}, 0, 0, false, false, false, 0, 5, {}, false, 0},
      {"ground item", 1, 32001, {}, 0, 0, false, false, false, 0, 9, {"18 3000 0 0"}, false, 0},
      {"a pet is ground", 3, 1002, {}, 0, 0, false, false, false, 0, 0, {"17 25 22 0"}, false, 0},
      {"player without shift", 0, 7, {}, 0, 0, false, false, false, 0, 0, {"17 25 22 0"}, false, 0},
      {"player with shift", 0, 7, {shift}, 0, 0, false, false, false, 0, 0, {"10 3000 1 0"}, true, 0},
      {"player with a PK byte", 0, 7, {}, 0, 0, false, false, false, 1, 5, {"10 3000 1 0"}, true, 0},
      {"player on property 7", 0, 7, {}, 0, 7, false, false, false, 0, 5, {"10 3000 1 0"}, true, 0},
      {"player on property 8", 0, 7, {}, 0, 8, false, false, false, 0, 5, {"10 3000 1 0"}, true, 0},
      {"player in PvP", 0, 7, {}, 0, 0, true, false, false, 0, 5, {"10 3000 1 0"}, true, 0},
      {"skill on a monster",
       0,
       1002,
       {},
       2,
       0,
       false,
       false,
       false,
       0,
       11,
       {"41 3000 5 0", "90 3 0 0"},
       true,
       0},
      {"sub-mode 3 gives no order", 0, 1002, {}, 3, 0, false, false, false, 0, 5, {}, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputGameMode& m = StartOnGrid();
    if (c.subMode) {
      m.m_interactionMode = c.subMode;
      m.m_interactionSkillId = 5;
      m.m_interactionSkillLevel = 3;
    }
    if (c.property) CMapPropertyMgr::GetInstance()->SetProperty(g_clientState.m_mapType, c.property, 1);
    m.m_world->SetMapFlag(CWorld::kFlagMapMode, c.pvp ? 1 : 0);
    m.m_world->SetMapFlag(CWorld::kFlagGuildWar, c.guildWar ? 1 : 0);
    g_clientState.m_isNoCtrl = c.noCtrl ? 1 : 0;
    if (c.kind != 1) Add(c.job, kClickTargetId, 22, 22);
    PickAt(kClickTargetId, c.job, c.kind, c.pk);
    Pass();
    EXPECT_EQ(Cursor(), c.hoverCursor);
    Keys(c.keys);
    LeftClick();
    Keys({});
    EXPECT_EQ(WithoutRelease(PlayerMsgs()), c.player);
    EXPECT_EQ(ModeSent("26 1"), c.attackLock);
    EXPECT_EQ(m.m_continuousAttack, c.continuous);
    const auto talks = connection.Of(0x0090);
    if (c.job == 60) {
      ASSERT_EQ(talks.size(), 1u);
      EXPECT_EQ(talks[0], (std::vector<std::uint8_t>{0x90, 0x00, 0xB8, 0x0B, 0x00, 0x00, 0x01}));
    } else {
      EXPECT_TRUE(talks.empty());
    }
    if (c.attackLock) {
      EXPECT_EQ(m.m_lastAttackTargetId, kClickTargetId);
    }
    EXPECT_EQ(m.m_interactionMode, 0) << "a left press leaves the sub-mode";
    Stop();
    CMapPropertyMgr::GetInstance()->Clear();
    g_clientState.m_isNoCtrl = 0;
  }
}

TEST_F(InputClicksTest, AGroundSkillCastsOnceAndTheNextClickWalks) {
  InputGameMode& m = StartOnGrid();
  m.m_interactionMode = 1;
  m.m_interactionSkillId = 83;
  m.m_interactionSkillLevel = 4;
  NothingPicked();
  Pass();
  EXPECT_EQ(Cursor(), 10) << "a skill aimed, nothing valid under the cursor";
  LeftClick();
  EXPECT_EQ(WithoutRelease(PlayerMsgs()), (std::vector<std::string>{"65 83 25 22", "90 4 0 0"}));
  EXPECT_TRUE(ModeSent("71 0"));
  EXPECT_EQ(m.m_interactionMode, 0);
  Clear();
  LeftClick();
  EXPECT_EQ(WithoutRelease(PlayerMsgs()), (std::vector<std::string>{"17 25 22 0"}));
}

// A double click in a window that aims a skill (a skill list row, a shortcut slot) comes as the second
// press of the pair: it leaves the skill aimed for the next click.
TEST_F(InputClicksTest, TheSecondPressOfADoubleClickKeepsTheSkillAimed) {
  InputGameMode& m = StartOnGrid();
  NothingPicked();
  Mouse(plat::kWmLButtonDown);
  Pass();
  Mouse(plat::kWmLButtonUp);
  Pass();
  Clear();
  m.m_interactionMode = 4;  // what the window's double click did
  m.m_interactionSkillId = 28;
  Mouse(plat::kWmLButtonDown);
  Pass();
  ASSERT_EQ(g_mouse.GetLButton(), kMouseDoubleClick);
  EXPECT_EQ(m.m_interactionMode, 4);
  EXPECT_FALSE(ModeSent("71 0"));
  Mouse(plat::kWmLButtonUp);
  Pass();
  clock.Advance(1000);
  LeftClick();
  EXPECT_EQ(m.m_interactionMode, 0) << "the next press leaves the sub-mode";
}

TEST_F(InputClicksTest, ContinuousAttackEndsWithTheNextPress) {
  InputGameMode& m = StartOnGrid();
  Add(1002, kClickTargetId, 22, 22);
  PickAt(kClickTargetId, 1002, 0);
  Pass();
  Keys({plat::kVkControl});
  LeftClick();
  Keys({});
  ASSERT_EQ(m.m_continuousAttack, 1);
  ASSERT_EQ(m.m_attackLock, 1);
  Clear();
  LeftClick();
  EXPECT_TRUE(ModeSent("26 0")) << "the press ends the continuous attack";
  EXPECT_EQ(m.m_continuousAttack, 0) << "and the same press attacks again, once";
  EXPECT_EQ(WithoutRelease(PlayerMsgs()), (std::vector<std::string>{"10 3000 1 0"}));
}

TEST_F(InputClicksTest, AltClicksCommandTheCompanionsAndThePlayerStays) {
  struct Case {
    const char* name;
    bool homunculus;             // else the mercenary
    bool onGround;               // else on the monster
    std::vector<unsigned> keys;  // for the second click
    std::vector<std::string> first, second;
    int firstCursor;
  };
  const unsigned alt = plat::kVkMenu, shift = plat::kVkShift;
  const std::vector<Case> cases = {
      {"homunculus: select, then attack", true, false, {alt}, {}, {"homun current 3 0 0 0 0 3000"}, 11},
      {"homunculus: a queued attack with shift",
       true,
       false,
       {alt, shift},
       {},
       {"homun reserved 3 0 0 0 0 3000"},
       11},
      {"mercenary: a move on the ground",
       false,
       true,
       {alt},
       {"merc current 1 25 22 0 0 0"},
       {"merc current 1 25 22 0 0 0"},
       -1},
      {"mercenary: a queued move with shift",
       false,
       true,
       {alt, shift},
       {"merc current 1 25 22 0 0 0"},
       {"merc reserved 1 25 22 0 0 0"},
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputGameMode& m = StartOnGrid();
    AddCompanion(c.homunculus);
    Add(1002, kClickTargetId, 22, 22);
    if (c.onGround)
      NothingPicked();
    else
      PickAt(kClickTargetId, 1002, 0);
    Pass();
    auto click = [&] { c.homunculus ? RightClick() : LeftClick(); };
    Keys({alt});
    Mouse(c.homunculus ? plat::kWmRButtonDown : plat::kWmLButtonDown);
    Pass();
    if (c.firstCursor >= 0) {
      EXPECT_EQ(Cursor(), c.firstCursor);
    }
    Mouse(c.homunculus ? plat::kWmRButtonUp : plat::kWmLButtonUp);
    Pass();
    clock.Advance(1000);
    EXPECT_EQ(m.companionCommands, c.first);
    const CompanionCommand& block =
        c.homunculus ? g_clientState.m_homunValues.command : g_clientState.m_mercValues.command;
    if (!c.onGround) {
      EXPECT_EQ(block.kind, static_cast<std::int32_t>(kClickTargetId)) << "the selected target";
      EXPECT_EQ(m.GetCompanionTarget(0).targetId, kClickTargetId) << "the actors see it";
    } else {
      EXPECT_EQ(block.targetX, 25);
      EXPECT_EQ(m.GetCompanionTarget(1).movePending, true);
    }
    m.companionCommands.clear();
    Keys(c.keys);
    click();
    Keys({});
    EXPECT_EQ(m.companionCommands, c.second);
    for (const std::string& msg : PlayerMsgs()) {
      EXPECT_NE(msg.rfind("17 ", 0), 0u) << "the player does not walk: " << msg;
      EXPECT_NE(msg.rfind("10 ", 0), 0u) << "nor attack: " << msg;
    }
    Stop();
    g_clientState.m_homunValues = HomunValues();
    g_clientState.m_mercValues = MercValues();
  }
}

// A left press on a character with a companion's skill aimed gives the skill and nothing else: Alt
// held with it selects no target for the companion.
TEST_F(InputClicksTest, ACompanionSkillOnACharacterSelectsNoTarget) {
  const unsigned alt = plat::kVkMenu;
  struct Case {
    const char* name;
    std::vector<unsigned> keys;
  };
  const Case cases[] = {{"without Alt", {}}, {"with Alt", {alt}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputGameMode& m = StartOnGrid();
    g_clientState.m_mercValues.present = 1;
    g_clientState.m_mercId = static_cast<std::int32_t>(kMercId);
    Add(6017, kMercId, 19, 19);
    Add(7, kClickTargetId, 22, 22);
    m.m_interactionMode = 2;
    m.m_interactionSkillId = 8201;
    m.m_interactionSkillLevel = 3;
    PickAt(kClickTargetId, 7, 0, 1);
    Keys(c.keys);
    Mouse(plat::kWmLButtonDown);
    Pass();
    Keys({});
    EXPECT_EQ(m.companionCommands, std::vector<std::string>{"merc current 7 0 0 3 8201 3000"});
    const CompanionCommand& block = g_clientState.m_mercValues.command;
    EXPECT_EQ(block.kind, 0) << "no selected target";
    EXPECT_EQ(block.value2, 0) << "no attack selected";
    EXPECT_EQ(block.value1, 0) << "the press is not marked as used";
    Stop();
    g_clientState.m_mercValues = MercValues();
  }
}

TEST_F(InputClicksTest, SkillObjectsTakeAClickByJobAndSubMode) {
  struct Case {
    int job, subMode, skill;
    int cursor;
    bool used;              // player message 103
    bool guildWar = false;  // on a guild-war world more objects show the attack cursor
  };
  const Case cases[] = {{141, 0, 0, 5, true},         {141, 2, 216, 5, false},
                        {141, 2, 28, 5, true},        {200, 0, 0, 0, false},
                        {200, 5, 28, 10, true},       {141, 0, 0, 5, true, true},
                        {190, 0, 0, 5, false, true},  {190, 2, 28, 5, false, true},
                        {190, 5, 28, 10, true, true}, {190, 0, 0, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.job << " in " << c.subMode << (c.guildWar ? " at guild war" : ""));
    InputGameMode& m = StartOnGrid();
    m.m_world->SetMapFlag(CWorld::kFlagGuildWar, c.guildWar ? 1 : 0);
    m.m_interactionMode = c.subMode;
    m.m_interactionSkillId = c.skill;
    PickAt(kClickTargetId, c.job, 2);
    Pass();
    EXPECT_EQ(Cursor(), c.cursor);
    LeftClick();
    int used = 0;
    for (const LoggedActorMsg& msg : m.actorMessages) used += msg.message == 103 && msg.a1 == kClickTargetId;
    EXPECT_EQ(used, c.used ? 1 : 0);
    EXPECT_EQ(Walks(PlayerMsgs()), 0) << "the object claimed the click";
    Stop();
  }
}

TEST_F(InputClicksTest, TheMarkerStandsOnTheLastAttackTargetWhileTheLockHolds) {
  InputGameMode& m = StartOnGrid();
  CGameActor* monster = Add(1002, kClickTargetId, 22, 22);
  PickAt(kClickTargetId, 1002, 0);
  Pass();
  EXPECT_EQ(m.modeMessages.back(), "5 0") << "nothing marked";
  Mouse(plat::kWmLButtonDown);
  Pass();
  std::uint32_t bits = 0;
  std::memcpy(&bits, &monster->m_pos.x, sizeof bits);
  EXPECT_NE(std::find(m.modeMessages.begin(), m.modeMessages.end(), "4 " + std::to_string(bits)),
            m.modeMessages.end());
}

// The marked target wears its own name balloon while the attack lock holds; the balloon goes with the
// lock, in the second pass after it ended.
TEST_F(InputClicksTest, TheMarkedTargetShowsItsNameBalloonWhileMarked) {
  InputGameMode& m = StartOnGrid();
  Add(1002, kClickTargetId, 22, 22);
  m.m_nameRecords[kClickTargetId].name = "Poring";
  m.m_actorNames[kClickTargetId] = "Poring";
  PickAt(kClickTargetId, 1002, 0);
  Mouse(plat::kWmLButtonDown);
  Pass();
  ASSERT_TRUE(m.m_attackLock);
  ASSERT_NE(*m.m_targetBalloon, nullptr);
  EXPECT_EQ((*m.m_targetBalloon)->Record().name, "Poring");
  Pass();
  Pass();
  EXPECT_NE(*m.m_targetBalloon, nullptr) << "kept while marked";
  NothingPicked();
  m.SendMsg(26, 0);
  Pass();
  Pass();
  EXPECT_EQ(*m.m_targetBalloon, nullptr);
}

TEST_F(InputClicksTest, AMemberListClickAttacksWithTheListRules) {
  struct Case {
    const char* name;
    std::vector<unsigned> keys;
    std::uint32_t id;
    bool dead;
    bool attacks;
  };
  const std::vector<Case> cases = {{"shift", {plat::kVkShift}, kClickTargetId, false, true},
                                   {"no shift", {}, kClickTargetId, false, false},
                                   {"alt", {plat::kVkShift, plat::kVkMenu}, kClickTargetId, false, false},
                                   {"the player himself", {plat::kVkShift}, kInputSelfId, false, false},
                                   {"while dead", {plat::kVkShift}, kClickTargetId, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputGameMode& m = StartOnGrid();
    Add(7, kClickTargetId, 22, 22);
    m.m_playerDead = c.dead ? 1 : 0;
    Keys(c.keys);
    Mouse(plat::kWmLButtonDown);
    g_mouse.Update();
    m.ClickActorFromList(c.id);
    Keys({});
    EXPECT_EQ(PlayerMsgs(), c.attacks ? std::vector<std::string>{"10 3000 1 0"} : std::vector<std::string>{});
    EXPECT_EQ(ModeSent("26 1"), c.attacks);
    EXPECT_EQ(m.m_lastAttackTargetId, 0u) << "a list click is not remembered";
    Stop();
  }
}

// The mercenary's popup entry (41) hands it AI command 9, as message 190 does for the homunculus.
TEST_F(InputClicksTest, TheMercenaryMenuEntryGivesItsCommand) {
  InputGameMode& m = StartOnGrid();
  m.m_popupMenuEntries = {40, 41};
  m.SendMsg(24, 1);
  EXPECT_EQ(input->companionCommands, std::vector<std::string>{"merc current 9 0 0 0 0 0"});
  Clear();
  m.m_popupMenuEntries = {41};
  m.SendMsg(24, 1);  // beyond the entries
  EXPECT_TRUE(input->companionCommands.empty());
  Stop();
}

// The player actor as the client state sees it, of a guild.
class ClicksGuildPlayer : public IStateActor {
 public:
  int Id() const override { return static_cast<int>(kInputSelfId); }
  int GuildId() const override { return guild; }
  int guild = 0;
};
class ClicksGuildWorldLink : public CWorldStateLink {
 public:
  IStateActor* GetPlayerActor() override { return &player; }
  ClicksGuildPlayer player;
};

// On a guild-battle world another player's homunculus is an enemy unless its owner is the player (or
// the player's guild); an owner out of sight counts as the player when the id is the player's.
TEST_F(InputClicksTest, GuildBattleHomunculusByItsOwner) {
  constexpr std::uint32_t kOwnerId = 3100;
  constexpr int kPlayerGuild = 41;
  struct Case {
    const char* name;
    std::uint32_t owner;
    bool ownerInWorld;
    int ownerGuild;
    bool enemy;
  } cases[] = {
      {"the player's", kInputSelfId, false, 0, false},
      {"another guild's", kOwnerId, true, 78, true},
      {"a guildless owner's", kOwnerId, true, 0, true},
      {"an owner out of sight", kOwnerId, false, 0, true},
      {"a guild mate's", kOwnerId, true, kPlayerGuild, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputGameMode& m = StartOnGrid();
    ClicksGuildWorldLink guildLink;
    guildLink.player.guild = kPlayerGuild;
    SetStateWorldLink(&guildLink);
    m.m_world->SetMapFlag(CWorld::kFlagGuildWar, 1);
    if (c.ownerInWorld) Add(7, c.owner, 24, 24)->m_guildId = c.ownerGuild;
    Add(6001, kClickTargetId, 22, 22)->m_ownerData = static_cast<std::int32_t>(c.owner);
    PickAt(kClickTargetId, 6001, 4);
    Pass();
    EXPECT_EQ(Cursor(), c.enemy ? 5 : 0);
    EXPECT_EQ(m.m_hoverMonsterId, c.enemy ? kClickTargetId : 0u);
    SetStateWorldLink(&worldLink);
    Stop();
  }
}

TEST_F(InputClicksTest, ThePassTellsTheActorsWhetherShiftIsHeld) {
  InputGameMode& m = StartOnGrid();
  for (bool held : {true, false}) {
    SCOPED_TRACE(held);
    Keys(held ? std::vector<unsigned>{plat::kVkShift} : std::vector<unsigned>{});
    Pass();
    EXPECT_EQ(m.PickPreference(IGameModeLink::kPickShiftHeld), held);
  }
}

TEST_F(InputClicksTest, ADeadPlayerAndTheExchangeWindowKeepClicksFromTheWorld) {
  for (int blocker : {0, 1}) {
    SCOPED_TRACE(blocker);
    InputGameMode& m = StartOnGrid();
    if (blocker == 0) m.m_playerDead = 1;
    if (blocker == 1) m.m_worldClickLock = 1;
    Add(1002, kClickTargetId, 22, 22);
    PickAt(kClickTargetId, 1002, 0);
    Pass();
    LeftClick();
    EXPECT_EQ(WithoutRelease(PlayerMsgs()), std::vector<std::string>{});
    EXPECT_FALSE(ModeSent("26 1"));
    Stop();
  }
}

TEST_F(InputClicksTest, SnapPointsAtTheCentreOfAMonsterWhenTheOptionIsOn) {
  InputGameMode& m = StartOnGrid();
  Add(1002, kClickTargetId, 22, 22);
  PickAt(kClickTargetId, 1002, 0, 0, kInputX + 5, kInputY + 5);
  for (int on : {0, 1}) {
    SCOPED_TRACE(on);
    g_clientState.m_monsterSnapOn_NoSkill = on;
    Pass();
    // The box from x - 20 to x + 30 and from y - 60 to y + 10 around (kInputX + 5, kInputY + 5).
    EXPECT_EQ(m.m_snapOffsetX, on ? 10 : 0);
    EXPECT_EQ(m.m_snapOffsetY, on ? -20 : 0);
  }
  g_clientState.m_monsterSnapOn_NoSkill = 0;
}

// The window is handed the release of a press that began in it wherever the pointer is by then: an item
// released outside the client area is not dropped on the ground, the drag just ends.
TEST_F(InputClicksTest, AnItemReleasedOutsideTheClientAreaIsNotDropped) {
  WindowClass itemWindow;
  itemWindow.make = [this](int id, int) { return new GameRecordingWnd(id, log); };
  RegisterWindowClass(kItemWnd, itemWindow);
  StartOnGrid();
  NothingPicked();
  UIWindowMgr::GetInstance()->MakeWindow(kItemWnd)->SetShow(false);  // open, not under the pointer
  InventoryItem potion;
  potion.Clear();
  potion.index = 2;
  potion.SetItemId(501);
  potion.count = 1;
  g_clientState.AddInventoryItem(potion, false);
  struct Case {
    int x, y;
    bool dropped;
  } cases[] = {
      {600, 500, true}, {1023, 767, true},  {-30, 300, false},
      {600, -5, false}, {1024, 300, false}, {600, 768, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Move(kInputX, kInputY);
    Mouse(plat::kWmLButtonDown);
    Pass();
    mode->BeginItemDrag(1, g_clientState.GetInventoryItemByIndex(2), 1, 0);  // as the inventory's press
    Move(c.x, c.y);
    Pass();
    Clear();
    Mouse(plat::kWmLButtonUp);
    Pass();
    EXPECT_EQ(connection.Of(0x0363).size(), c.dropped ? 1u : 0u);
    EXPECT_EQ(mode->m_dragObject.sourceWindow, 0) << "the drag ended";
    mode->m_dropPending = 0;
    clock.Advance(3000);
  }
  Stop();
  UnregisterWindowClass(kItemWnd);
}

// A window that opens under a resting pointer takes its clicks: the monster or character hovered
// before, still under the pointer behind the window, gets no order from them.
TEST_F(InputClicksTest, AClickOnAWindowOverAHoveredTargetGivesTheTargetNoOrder) {
  struct Case {
    const char* what;
    int job;
    int pk;
    std::vector<unsigned> keys;
    bool right;
  } const cases[] = {
      {"a monster, left press", 1002, 0, {}, false},
      {"a character open to attack, left press", 7, 1, {}, false},
      {"a character, Shift and the right press", 7, 1, {plat::kVkShift}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InputGameMode& m = StartOnGrid();
    Add(c.job, kClickTargetId, 22, 22);
    PickAt(kClickTargetId, c.job, 0, c.pk);
    Pass();
    ASSERT_EQ(Cursor(), 5) << "the target is hovered";
    auto* window = new UIWindow;
    window->Create(200, 200);
    window->Move(kInputX - 100, kInputY - 100);
    UIWindowMgr::GetInstance()->AddWindow(window);
    Keys(c.keys);
    if (c.right)
      RightClick();
    else
      LeftClick();
    Keys({});
    EXPECT_EQ(WithoutRelease(PlayerMsgs()), std::vector<std::string>{});
    EXPECT_FALSE(ModeSent("26 1"));
    EXPECT_EQ(g_followTargetId, 0u);
    EXPECT_EQ(m.m_lastAttackTargetId, 0u);
    Stop();
  }
}

// A press on a window is no command for the companions on the ground behind it: neither the Alt move nor
// the mercenary's aimed ground skill (the player's own ground skill keeps off windows too).
TEST_F(InputClicksTest, APressOnAWindowMovesNoCompanionAndCastsNoMercenarySkill) {
  struct Case {
    const char* what;
    bool homunculus;  // else the mercenary
    bool alt;
    int skill;  // aimed on the ground (sub-mode 1), 0 none
  } const cases[] = {
      {"the homunculus's Alt move", true, true, 0},
      {"the mercenary's Alt move", false, true, 0},
      {"the mercenary's ground skill", false, false, 8208},
      {"the player's ground skill", false, false, 83},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const bool onWindow : {false, true}) {
      SCOPED_TRACE(onWindow ? "on a window" : "on the ground");
      InputGameMode& m = StartOnGrid();
      AddCompanion(c.homunculus);
      NothingPicked();
      if (c.skill) {
        m.m_interactionMode = 1;
        m.m_interactionSkillId = c.skill;
        m.m_interactionSkillLevel = 2;
      }
      if (onWindow) {
        auto* window = new UIWindow;
        window->Create(200, 200);
        window->Move(kInputX - 100, kInputY - 100);
        UIWindowMgr::GetInstance()->AddWindow(window);
      }
      Pass();
      Clear();
      Keys(c.alt ? std::vector<unsigned>{plat::kVkMenu} : std::vector<unsigned>{});
      c.homunculus ? RightClick() : LeftClick();
      Keys({});
      const bool companion = c.skill == 0 || CClientState::IsMercSkillId(c.skill);
      EXPECT_EQ(m.companionCommands.empty(), onWindow || !companion);
      const std::vector<std::string> player = WithoutRelease(PlayerMsgs());
      const bool cast = std::find(player.begin(), player.end(), "65 83 25 22") != player.end();
      EXPECT_EQ(cast, !onWindow && c.skill == 83);
      Stop();
      g_clientState.m_homunValues = HomunValues();
      g_clientState.m_mercValues = MercValues();
    }
  }
}

}  // namespace

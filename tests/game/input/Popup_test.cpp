// The popup menu a right click opens, what its entries do when the menu sends message 24, and the
// messages that only touch windows, the camera and the mode's tables.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actor/MousePointer.h"
#include "actor/Pc.h"
#include "actor/Player.h"
#include "core/ClientInfo.h"
#include "core/Mouse.h"
#include "game/input/HoverTest.h"
#include "platform/api/Clipboard.h"
#include "state/InventoryItem.h"
#include "state/StateWorldLink.h"
#include "support/ScopedValue.h"
#include "support/TempWorkFolder.h"
#include "ui/WindowFactory.h"
#include "world/View.h"
#include "world/World.h"
#include "world/WorldStateLink.h"

namespace {

class PopupTest : public HoverTest {
 protected:
  PopupTest() {
    g_mouse.SetX(300);
    g_mouse.SetY(200);
  }
  // A right click without movement where the press was.
  void RightClickAt(int x, int y) {
    mode->m_rightDragX = x;
    mode->m_rightDragY = y;
    g_mouse.SetX(x);
    g_mouse.SetY(y);
  }
  std::vector<std::string> AddedLines() const {
    std::vector<std::string> out;
    for (const std::string& l : menuLines)
      if (l.rfind("18 31 ", 0) == 0) out.push_back(l.substr(6));
    return out;
  }
  ScopedValue<std::vector<std::uint32_t>> admins{ClientInfo().adminList};
};

TEST_F(PopupTest, CharacterMenuLines) {
  LoadTextsWith({{1360, "Follow %s"},
                 {391, "Trade with %s"},
                 {392, "Invite %s"},
                 {360, "Whisper"},
                 {358, "Add friend"},
                 {2808, "Search"},
                 {315, "Refuse"},
                 {316, "Accept"},
                 {458, "Kick %s"},
                 {1590, "Check"},
                 {389, "Red"},
                 {390, "Green"},
                 {713, "Bans %d"}});
  StartOnGrid();
  Stand(3001, 7, "Cora");
  struct Case {
    bool admin;
    bool partyInvite;
    bool refused;
    std::vector<int> entries;
  } cases[] = {
      {false, false, false, {42, 4, 20, 10, 58, 12, 57}},
      {false, true, true, {42, 4, 5, 20, 10, 58, 13, 57}},
      {true, false, false, {28, 42, 4, 20, 10, 58, 12, 44, 23, 24, 35, 34, 57}},
  };
  for (const Case& c : cases) {
    ClientInfo().adminList = c.admin ? std::vector<std::uint32_t>{kOwnId} : std::vector<std::uint32_t>{};
    g_clientState.m_partyFlags[0] = c.partyInvite;
    g_clientState.m_whisperBlockList.clear();
    if (c.refused) g_clientState.m_whisperBlockList.push_back("Cora");
    menuLines.clear();
    RightClickAt(300, 200);
    ASSERT_TRUE(mode->ShowPopupMenu(3001, 1));
    EXPECT_EQ(mode->m_popupMenuEntries, c.entries) << c.admin;
    EXPECT_EQ(mode->m_popupTargetId, 3001u);
    const std::vector<std::string> lines = AddedLines();
    ASSERT_EQ(lines.size(), c.entries.size());
    EXPECT_EQ(lines.back(), "[C-Code] : " + CClientState::MakeIdDisplayCode(3001));
    EXPECT_EQ(menuLines.back(), "18 30");
    UIWindow* menu = Windows().GetWindow(kMenuWnd);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->X(), 301);
    EXPECT_EQ(menu->Y(), 201);
  }
  // The name goes into the lines that take it.
  ClientInfo().adminList.clear();
  menuLines.clear();
  RightClickAt(300, 200);
  ASSERT_TRUE(mode->ShowPopupMenu(3001, 1));
  EXPECT_EQ(AddedLines().front(), "Follow Cora");
}

// The guild lines follow the player's own position that packet 0x016C reports: the invitation line with
// the invitation right (bit 0x01) for a character without a guild, the alliance and hostility lines for
// the guild master toward a character of another guild.
TEST_F(PopupTest, GuildLinesFollowThePlayersOwnPosition) {
  StartOnGrid();
  auto made = std::make_unique<CPlayer>();
  CPlayer* me = made.get();
  mode->m_world->AddObject(std::move(made));
  mode->m_world->player = me;
  CGameActor* cora = Stand(3001, 7, "Cora");
  ASSERT_NE(cora, nullptr);
  struct Case {
    std::uint32_t guild, rights;
    int master, targetGuild;
    bool invite, alliance;
  } cases[] = {
      {0, 0x01, 1, 0, false, false},  // the player has no guild (a guild id of 0 leaves the actor's)
      {55, 0x00, 0, 0, false, false},  {55, 0x01, 0, 0, true, false},   {55, 0x10, 0, 0, false, false},
      {55, 0x01, 0, 77, false, false}, {55, 0x00, 1, 0, false, true},   {55, 0x01, 1, 0, true, true},
      {55, 0x01, 1, 77, false, true},  {55, 0x01, 1, 55, false, false},  // the player's own guild
  };
  for (const Case& c : cases) {
    Bytes p = Make(0x016C, 43, false);
    Put(p, 2, 4, c.guild);
    Put(p, 10, 4, c.rights);
    Put(p, 14, 1, c.master);
    FeedAndPass(p);
    cora->m_guildId = c.targetGuild;
    RightClickAt(300, 200);
    ASSERT_TRUE(mode->ShowPopupMenu(3001, 1));
    const std::vector<int>& e = mode->m_popupMenuEntries;
    const auto has = [&e](int code) { return std::find(e.begin(), e.end(), code) != e.end(); };
    EXPECT_EQ(has(22), c.invite) << c.guild << " " << c.rights << " " << c.master << " " << c.targetGuild;
    EXPECT_EQ(has(25), c.alliance) << c.guild << " " << c.rights << " " << c.master << " " << c.targetGuild;
    EXPECT_EQ(has(26), c.alliance);
    Windows().DeleteWindow(kMenuWnd);
  }
}

TEST_F(PopupTest, WhoGetsNoMenu) {
  StartOnGrid();
  Stand(3001, 7, "Cora");
  Stand(3002, 7, "");  // no name record yet
  Stand(3003, 1002, "Poring");
  // A right drag (the camera turned) that ends on a character.
  mode->m_rightDragX = 250;
  mode->m_rightDragY = 200;
  g_mouse.SetX(300);
  g_mouse.SetY(200);
  EXPECT_FALSE(mode->ShowPopupMenu(3001, 1));
  RightClickAt(300, 200);
  EXPECT_FALSE(mode->ShowPopupMenu(3002, 1));  // not named, not an administrator
  EXPECT_FALSE(mode->ShowPopupMenu(3003, 1));  // a monster that is no companion of the player
  EXPECT_FALSE(mode->ShowPopupMenu(kOwnId, 1));
  EXPECT_EQ(Windows().GetWindow(kMenuWnd), nullptr);
}

TEST_F(PopupTest, CompanionMenus) {
  StartOnGrid();
  g_clientState.m_homunId = 5001;
  g_clientState.m_mercId = 5002;
  g_clientState.m_petId = 5003;
  Stand(5001, 6001, "Lif");
  Stand(5002, 6017, "Archer");
  Stand(5003, 1002, "Poring")->m_objectType = 7;  // the appear packets' pet type
  struct Case {
    std::uint32_t id;
    std::vector<int> entries;
  } cases[] = {{5001, {37, 38, 39}}, {5002, {40, 41}}, {5003, {33, 29, 30, 32, 31}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(mode->ShowPopupMenu(c.id, 4)) << c.id;
    EXPECT_EQ(mode->m_popupMenuEntries, c.entries) << c.id;
  }
  // The pet's id on an actor that is no pet (neither the pet type nor hair style 100): no menu; a
  // character of hair style 100 is one.
  g_clientState.m_petId = 5004;
  Stand(5004, 1002, "Poring");
  EXPECT_FALSE(mode->ShowPopupMenu(5004, 4));
  g_clientState.m_petId = 5005;
  auto* pc = dynamic_cast<CPc*>(Stand(5005, 7, "Pet"));
  ASSERT_NE(pc, nullptr);
  EXPECT_FALSE(mode->ShowPopupMenu(5005, 4));
  pc->m_hairStyle = 100;
  ASSERT_TRUE(mode->ShowPopupMenu(5005, 4));
  EXPECT_EQ(mode->m_popupMenuEntries, (std::vector<int>{33, 29, 30, 32, 31}));
}

// Entry 31 puts the pet back into its egg: the egg (the inventory's entry of the pet's egg index)
// loses its out flag, the pet values go, the pet window closes. Without the egg in the inventory
// nothing is added.
TEST_F(PopupTest, PetBackIntoItsEgg) {
  StartOnGrid();
  struct Case {
    bool eggHeld;
  } cases[] = {{true}, {false}};
  for (const Case& c : cases) {
    g_clientState.ClearInventoryList();
    InventoryItem egg;
    egg.index = 7;
    egg.count = 1;
    egg.itemId = "9001";
    egg.damaged = 1;
    if (c.eggHeld) g_clientState.UpdateInventoryItem(egg, false);
    g_clientState.m_petEggIndex = 7;
    g_clientState.m_petId = 5003;
    Stand(5003, 1002, "Poring")->m_objectType = 7;
    ASSERT_TRUE(mode->ShowPopupMenu(5003, 4));
    Windows().MakeWindow(kPetInfoWnd);
    mode->modeMessages.clear();
    mode->SendMsg(24, 4);  // 31: return to the egg
    ASSERT_FALSE(mode->modeMessages.empty());
    EXPECT_EQ(mode->modeMessages.size() > 1 ? mode->modeMessages[1] : "", "150 3") << c.eggHeld;
    const InventoryItem after = g_clientState.GetInventoryItemByIndex(7);
    EXPECT_EQ(after.itemId.empty(), !c.eggHeld) << "no blank item for a missing egg";
    if (c.eggHeld) {
      EXPECT_EQ(after.damaged, 0);
    }
    EXPECT_EQ(g_clientState.m_petEggIndex, -1);
    EXPECT_EQ(Windows().GetWindow(kPetInfoWnd), nullptr);
  }
}

// A hidden name shows as "??????" in the character menu on a PvP or guild-battle world only.
TEST_F(PopupTest, HiddenNameOnBattleWorlds) {
  LoadTextsWith({{1360, "Follow %s"}});
  StartOnGrid();
  Stand(3001, 7, "Cora");
  Stand(3002, 7, "Dora");
  Actor(3001)->m_nameHidden = 1;
  struct Case {
    std::uint32_t id;
    bool pvp, guildWar;
    const char* line;
  } cases[] = {
      {3001, false, false, "Follow Cora"},
      {3001, true, false, "Follow ??????"},
      {3001, false, true, "Follow ??????"},
      {3002, true, false, "Follow Dora"},
  };
  for (const Case& c : cases) {
    mode->m_world->SetMapFlag(CWorld::kFlagMapMode, c.pvp ? 1 : 0);
    mode->m_world->SetMapFlag(CWorld::kFlagGuildWar, c.guildWar ? 1 : 0);
    menuLines.clear();
    RightClickAt(300, 200);
    ASSERT_TRUE(mode->ShowPopupMenu(c.id, 1));
    EXPECT_EQ(AddedLines().front(), c.line);
  }
}

TEST_F(PopupTest, ChosenEntries) {
  StartOnGrid();
  Stand(3001, 7, "Cora");
  std::strcpy(g_clientState.m_accountName, "%n%s");
  struct Case {
    std::vector<int> entries;
    int position;
    bool admin;
    std::vector<int> requests;
    std::string modeMessage;  // "" for none
  } cases[] = {
      {{42, 4}, 0, false, {0x02D6}, ""},     {{42, 4}, 1, false, {0x00E4}, "49 3001"},
      {{42, 4}, 2, false, {}, ""},  // beyond the entries: only the menu closes
      {{42, 4}, -1, false, {}, ""},          {{44}, 0, false, {}, ""},  // not an administrator
      {{44}, 0, true, {0x07F5}, ""},         {{22}, 0, false, {0x0168}, "115 3001"},
      {{28}, 0, false, {0x00CC}, "14 3001"}, {{99}, 0, false, {}, ""},
  };
  for (const Case& c : cases) {
    ClientInfo().adminList = c.admin ? std::vector<std::uint32_t>{kOwnId} : std::vector<std::uint32_t>{};
    RightClickAt(300, 200);
    ASSERT_TRUE(mode->ShowPopupMenu(3001, 1));
    mode->m_popupMenuEntries = c.entries;
    connection.sent.clear();
    mode->modeMessages.clear();
    mode->SendMsg(24, c.position);
    EXPECT_EQ(Windows().GetWindow(kMenuWnd), nullptr);
    EXPECT_EQ(connection.Ids(), c.requests) << c.entries[0] << " " << c.position;
    std::string next;
    if (mode->modeMessages.size() > 1) next = mode->modeMessages[1];
    EXPECT_EQ(next, c.modeMessage) << c.entries[0] << " " << c.position;
    if (c.requests.size() == 1 && (c.requests[0] == 0x02D6 || c.requests[0] == 0x07F5)) {
      ASSERT_EQ(connection.sent[0].size(), 6u);
      EXPECT_EQ(connection.sent[0][2] | connection.sent[0][3] << 8, 3001);
    }
  }
  // 34: the account name is text, never a format.
  mode->m_popupMenuEntries = {34};
  mode->SendMsg(24, 0);
  EXPECT_EQ(Windows().GetChatText(), "%n%s : 3001 (GID)");
  // 57: the id code through the clipboard, and a line that says so.
  mode->m_popupMenuEntries = {57};
  mode->SendMsg(24, 0);
  std::string copied;
  ASSERT_TRUE(plat::GetClipboardText(0, copied));
  EXPECT_EQ(copied, CClientState::MakeIdDisplayCode(3001));
  // The item store open: nothing runs.
  Windows().MakeWindow(kItemStoreWnd);
  mode->m_popupMenuEntries = {42};
  connection.sent.clear();
  mode->SendMsg(24, 0);
  EXPECT_TRUE(connection.sent.empty());
}

// Refusing a player's whispers from the menu keeps the name and the player in the client's refusal
// lists, so the next menu offers to accept them again; accepting takes both out.
TEST_F(PopupTest, RefusingAndAcceptingWhispersKeepTheRefusalLists) {
  StartOnGrid();
  Stand(3001, 7, "Cora");
  struct Step {
    int entry;           // the entry the menu offers and the player chooses
    std::uint8_t allow;  // the last byte of the refusal request
    bool refusedAfter;
  } steps[] = {{12, 0, true}, {13, 1, false}, {12, 0, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.entry);
    RightClickAt(300, 200);
    ASSERT_TRUE(mode->ShowPopupMenu(3001, 1));
    const auto& entries = mode->m_popupMenuEntries;
    const auto at = std::find(entries.begin(), entries.end(), s.entry);
    ASSERT_NE(at, entries.end());
    connection.sent.clear();
    mode->SendMsg(24, at - entries.begin());
    ASSERT_EQ(connection.Ids(), std::vector<int>{0x00CF});
    ASSERT_EQ(connection.sent[0].size(), 27u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&connection.sent[0][2])), "Cora");
    EXPECT_EQ(connection.sent[0][26], s.allow);
    EXPECT_EQ(g_clientState.IsWhisperBlocked("Cora"), s.refusedAfter);
    EXPECT_EQ(g_clientState.IsIgnoredSpeaker(3001), s.refusedAfter);
  }
}

// The pet's feeding and the homunculus's deletion ask first; only a yes sends the command.
TEST_F(PopupTest, FeedingThePetAndDeletingTheHomunculusAskFirst) {
  StartOnGrid();
  Stand(3001, 7, "Cora");
  struct Case {
    int entry;
    int answer;
    std::vector<Bytes> sent;
  } cases[] = {
      {29, kIdYes, {Bytes{0xA1, 0x01, 1}}},
      {29, kIdNo, {}},
      {38, kIdYes, {Bytes{0x2D, 0x02, 0, 0, 1}}},
      {38, kIdNo, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entry << " " << c.answer);
    RightClickAt(300, 200);
    ASSERT_TRUE(mode->ShowPopupMenu(3001, 1));
    mode->m_popupMenuEntries = {c.entry};
    boxes.clear();
    answers = {c.answer};
    connection.sent.clear();
    mode->SendMsg(24, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "M601");
    EXPECT_EQ(boxes[0].caption, "M3574");
    EXPECT_EQ(connection.sent, c.sent);
  }
}

// Entries 23 and 24 open the chat-ban prompt (its OK sends 151 or 152 with the minutes): 23 for a
// yellow-name account only, 24 for an administrator only.
TEST_F(PopupTest, ChatBanPrompts) {
  LoadTextsWith({{389, "Shorter"}, {390, "Longer"}});
  StartOnGrid();
  Stand(3001, 7, "Cora");
  ScopedValue<std::vector<std::uint32_t>> yellow{ClientInfo().yellowList};
  std::vector<std::string> prompts;
  SetAmountPromptMaker([&prompts](int message, const char* text) -> UIWindow* {
    prompts.push_back(std::to_string(message) + " " + text);
    return nullptr;
  });
  struct Case {
    int entry;
    bool yellow, admin;
    std::vector<std::string> prompts;
  } cases[] = {
      {23, true, false, {"151 Shorter"}},
      {23, false, true, {}},
      {24, false, true, {"152 Longer"}},
      {24, true, false, {}},
  };
  for (const Case& c : cases) {
    ClientInfo().yellowList = c.yellow ? std::vector<std::uint32_t>{kOwnId} : std::vector<std::uint32_t>{};
    ClientInfo().adminList = c.admin ? std::vector<std::uint32_t>{kOwnId} : std::vector<std::uint32_t>{};
    prompts.clear();
    mode->m_popupTargetId = 3001;
    mode->m_popupMenuEntries = {c.entry};
    mode->SendMsg(24, 0);
    EXPECT_EQ(prompts, c.prompts) << c.entry << " " << c.yellow << " " << c.admin;
  }
  SetAmountPromptMaker(nullptr);
}

// The prompts' answers: 152 gives the popup target a chat ban (type 1) and logs it; 151 lifts one
// (type 0) and drops the logged entry, which a lift without a logged ban cannot do.
TEST_F(PopupTest, ChatBanAnswersLogGivenBansAndDropThemWhenLifted) {
  // The log finds the banned player among the world's actors.
  struct ScopedLink {
    ScopedLink() { SetStateWorldLink(&link); }
    ~ScopedLink() { SetStateWorldLink(nullptr); }
    CWorldStateLink link;
  } worldLink;
  TempWorkFolder folder;
  StartOnGrid();
  Stand(3001, 7, "Cora");
  mode->m_popupTargetId = 3001;
  const auto ban = [](int type, int minutes) {
    return Bytes{0x49,
                 0x01,
                 0xB9,
                 0x0B,
                 0x00,
                 0x00,
                 static_cast<std::uint8_t>(type),
                 static_cast<std::uint8_t>(minutes),
                 0x00};
  };
  struct Step {
    int message;
    std::size_t logged;
    int type;
  } steps[] = {{151, 0, 0}, {152, 1, 1}, {152, 2, 1}, {151, 1, 0}};
  for (const Step& s : steps) {
    connection.sent.clear();
    mode->SendMsg(s.message, 10);
    EXPECT_EQ(connection.Of(0x0149), std::vector<Bytes>{ban(s.type, 10)}) << s.message;
    ASSERT_EQ(g_clientState.m_prohibitLog.size(), s.logged) << s.message;
  }
  EXPECT_EQ(g_clientState.m_prohibitLog[0].targetId, 3001);
  g_clientState.m_prohibitLog.clear();
}

TEST_F(PopupTest, NameMenu) {
  StartOnGrid();
  const char* name = "Dora";
  mode->SendMsg(101, reinterpret_cast<std::intptr_t>(name));
  EXPECT_EQ(mode->m_popupMenuEntries, (std::vector<int>{11, 21}));
  connection.sent.clear();
  mode->SendMsg(24, 1);
  ASSERT_EQ(connection.Ids(), std::vector<int>{0x0202});
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(connection.sent[0].data() + 2)), "Dora");
  // 11: window message 48 to Dora's whisper window; without whisper windows nothing happens.
  mode->SendMsg(24, 0);
  std::vector<std::string> whispers;
  SetWhisperMessageHook([&whispers](const char* partner, int message) {
    whispers.push_back(std::string(partner) + " " + std::to_string(message));
    return std::int64_t{1};
  });
  mode->m_popupMenuEntries = {11, 21};
  connection.sent.clear();
  mode->SendMsg(24, 0);
  SetWhisperMessageHook(nullptr);
  EXPECT_EQ(whispers, std::vector<std::string>{"Dora 48"});
  EXPECT_TRUE(connection.sent.empty());
}

using PopupMessagesTest = PopupTest;

TEST_F(PopupMessagesTest, CameraShake) {
  StartOnGrid();
  struct Case {
    int code, ms;
  } cases[] = {{1, 200}, {300, 650}, {649, 650}, {900, 900}, {0, 650}};
  for (const Case& c : cases) {
    mode->SendMsg(122, c.code);
    EXPECT_EQ(mode->m_view->shakeDuration, static_cast<std::uint32_t>(c.ms)) << c.code;
    EXPECT_FLOAT_EQ(mode->m_view->shakeAmplitude[1], 0.24f);
  }
  const float a = 2.5f, b = -1.0f, d = 0.125f;
  std::uint32_t bits[3];
  std::memcpy(&bits[0], &a, 4);
  std::memcpy(&bits[1], &b, 4);
  std::memcpy(&bits[2], &d, 4);
  mode->SendMsg(135, bits[0], bits[1], bits[2]);
  EXPECT_FLOAT_EQ(mode->m_view->shakeAmplitude[0], 2.5f);
  EXPECT_FLOAT_EQ(mode->m_view->shakeAmplitude[1], -1.0f);
  EXPECT_FLOAT_EQ(mode->m_view->shakeAmplitude[2], 0.125f);
}

TEST_F(PopupMessagesTest, GroundCursorTakesThePositionAndItsColourFlag) {
  StartOnGrid();
  ASSERT_NE(mode->m_mousePointer, nullptr);
  struct Case {
    float x, z;
    std::int64_t red;
    std::uint32_t colour;
  } cases[] = {{12.5f, -40.0f, 1, 0xFFFF0000u}, {30.0f, 8.0f, 0, 0xFFFFFFFFu}, {-2.0f, 6.0f, 7, 0xFFFF0000u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.red);
    std::uint32_t x, z;
    std::memcpy(&x, &c.x, 4);
    std::memcpy(&z, &c.z, 4);
    mode->SendMsg(4, x, z, c.red);
    EXPECT_FLOAT_EQ(mode->m_mousePointer->m_pos.x, c.x);
    EXPECT_FLOAT_EQ(mode->m_mousePointer->m_pos.z, c.z);
    EXPECT_EQ(mode->m_mousePointer->m_color, c.colour);
  }
}

TEST_F(PopupMessagesTest, GaugeTogglesAndIsForgottenWithTheMap) {
  StartOnGrid();
  // Map entry opened it.
  UIWindow* gauge = *mode->m_playerGauge;
  ASSERT_NE(gauge, nullptr);
  mode->SendMsg(41);
  EXPECT_EQ(*mode->m_playerGauge, nullptr);
  EXPECT_TRUE(Windows().IsQueued(gauge));
  mode->SendMsg(41);
  ASSERT_NE(*mode->m_playerGauge, nullptr);
  Windows().DestroyWindowsForMapChange();
  EXPECT_EQ(*mode->m_playerGauge, nullptr);
  mode->SendMsg(41);  // opens a new one
  EXPECT_NE(*mode->m_playerGauge, nullptr);
}

TEST_F(PopupMessagesTest, IdTables) {
  StartOnGrid();
  PartyMemberInfo member;
  member.valid = 1;
  member.accountId = 7001;
  member.name = "Ann";
  member.color = 0xFF112233;
  g_clientState.m_partyMembers.push_back(member);
  struct Step {
    int message;
    std::uint32_t id;
    int x, y;
    std::size_t party, state;
  } steps[] = {
      {63, 7001, 10, 12, 1, 0}, {63, 7002, 3, 4, 2, 0},  {171, 7001, 10, 12, 2, 1}, {171, 8001, 5, 5, 2, 2},
      {64, 7002, 0, 0, 1, 2},   {172, 8001, 0, 0, 1, 1}, {65, 0, 0, 0, 0, 1},       {173, 0, 0, 0, 0, 0},
  };
  for (const Step& s : steps) {
    mode->SendMsg(s.message, s.id, s.x, s.y);
    EXPECT_EQ(mode->m_partyMemberMap.size(), s.party) << s.message;
    EXPECT_EQ(mode->m_actorStateMapA.size(), s.state) << s.message;
    if (s.message == 63 && s.id == 7001) {
      EXPECT_EQ(mode->m_partyMemberMap[7001].colour, 0xFF112233u);
      EXPECT_EQ(mode->m_partyMemberMap[7001].x, 10);
    }
    if (s.message == 171 && s.id == 8001) {
      EXPECT_EQ(mode->m_actorStateMapA[8001].colour, 0xFFFFA6D2u);
    }
  }
  mode->SendMsg(12, 9001, 21, 21);
  mode->SendMsg(12, 9002, 21, 21);
  EXPECT_TRUE(mode->IsOccupiedCell(21, 21));
  mode->SendMsg(13, 9001);
  EXPECT_TRUE(mode->IsOccupiedCell(21, 21));
  mode->SendMsg(12, 9002, 23, 21);
  EXPECT_FALSE(mode->IsOccupiedCell(21, 21));
  EXPECT_TRUE(mode->IsOccupiedCell(23, 21));
}

}  // namespace

// The character list: whole, unpaged and paged lists, their bounds, the creation, deletion and rename
// replies that change it, the character menu and the copy of the chosen character into the client
// state.
#include <lua.hpp>

#include "LoginFixture.h"
#include "LoginOnWindowsFixture.h"
#include "core/LuaBridge.h"
#include "core/Mouse.h"
#include "core/Trace.h"
#include "platform/api/Registry.h"
#include "state/ClientStateCoreLink.h"
#include "support/platform/FakeWallClock.h"
#include "ui/UiState.h"

namespace login_test {
namespace {

using login_packets::CharRecord;
using login_packets::WithRecords;

std::vector<Bytes> Records(std::vector<int> slots, int firstId = 150001) {
  std::vector<Bytes> out;
  for (int slot : slots) out.push_back(CharRecord(firstId++, slot));
  return out;
}

std::vector<int> Slots(const CLoginMode& mode) {
  std::vector<int> out;
  for (int i = 0; i < mode.charCount; ++i) out.push_back(mode.characters[i].Slot());
  return out;
}

TEST_F(LoginOnWindowsTest, WholeListAndItsSizeCheck) {
  std::vector<Bytes> two = {CharRecord(1, 0, "abc.gat"), CharRecord(2, 1, "abc")};
  Bytes list = WithRecords(0x006B, 7, two);
  ASSERT_EQ(list.size(), 7u + 2u * 145u);
  mode.nextSubState = -1;
  Feed(list);
  EXPECT_EQ(mode.charCount, 2);
  EXPECT_EQ(g_clientState.m_charCount, 2);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(mode.characters[0].MapName(), "abc.rsw");
  EXPECT_EQ(mode.characters[1].MapName(), "abc");
  EXPECT_EQ(mode.nextSubState, -1);  // the sub-state is not changed

  Feed(WithRecords(0x006B, 7, {CharRecord(3, 4)}, 10));
  EXPECT_EQ(mode.charCount, 1);
  EXPECT_EQ(mode.characters[1].CharId(), 0);  // nothing of the longer list stays behind
  Feed(WithRecords(0x006B, 7, two, 10));
  EXPECT_EQ(mode.charCount, 2);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{
                         "CHARACTER_INFO size error!! character num : 1  CHARACTER_INFO size : 145",
                         "CHARACTER_INFO size error!! character num : 2  CHARACTER_INFO size : 145"}));
}

TEST_F(LoginOnWindowsTest, ListsKeepAtMost68Records) {
  std::vector<Bytes> eighty;
  for (int i = 0; i < 80; ++i) eighty.push_back(CharRecord(1000 + i, i, "abc.gat"));
  std::vector<std::string> traces;
  SetTraceCatcher([&traces](const std::string& line) { traces.push_back(line); });
  Feed(WithRecords(0x0448, 4, eighty));
  EXPECT_EQ(mode.charCount, 68);
  EXPECT_EQ(mode.characters[67].CharId(), 1067);
  EXPECT_EQ(mode.characters[0].MapName(), "abc.gat");  // the unpaged form keeps the names
  EXPECT_EQ(mode.nextSubState, kLoginStateCharSelect);
  EXPECT_EQ(traces.size(), 1u);

  Feed(WithRecords(0x006B, 7, eighty));
  EXPECT_EQ(mode.charCount, 68);
  EXPECT_EQ(traces.size(), 2u);

  // A created character beyond the 68th is not appended.
  mode.subState = kLoginStateSendCreate;
  Bytes created = login_packets::Fixed(0x006D, 147);
  const Bytes record = CharRecord(5000, 70);
  std::copy(record.begin(), record.end(), created.begin() + 2);
  Feed(created);
  SetTraceCatcher({});
  EXPECT_EQ(mode.charCount, 68);
  EXPECT_EQ(g_clientState.m_newCharRecord.CharId(), 5000);
  EXPECT_EQ(traces.size(), 3u);
}

Bytes Page(const std::vector<Bytes>& records) {
  return WithRecords(0x099D, 4, records);
}

TEST_F(LoginOnWindowsTest, PagedLists) {
  plat::ScopedFakeWallClock wall;
  wall.SetSeconds(1700000000);
  Bytes slots = login_packets::Variable(0x082D, 29);
  for (int i = 0; i < 5; ++i) slots[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(9 + i);
  for (const std::vector<int>& pages : {std::vector<int>{3, 3, 1}, std::vector<int>{3, 3, 0}}) {
    SCOPED_TRACE(pages.back());
    Feed(WithRecords(0x006B, 7, Records({0, 1})));
    Feed(slots);
    EXPECT_EQ(mode.charCount, 0);
    EXPECT_EQ(mode.characters[0].CharId(), 0);
    mode.deleteWaitFlag = 1;
    int slot = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      mode.nextSubState = -1;
      std::vector<Bytes> page;
      for (int k = 0; k < pages[p]; ++k) {
        page.push_back(CharRecord(100 + slot, slot, "abc.gat", slot == 1 ? 3600 : 0));
        ++slot;
      }
      Feed(Page(page));
      const bool last = p + 1 == pages.size();
      EXPECT_EQ(mode.nextSubState, last ? kLoginStateCharSelect : -1);
    }
    EXPECT_EQ(mode.charCount, slot);
    EXPECT_EQ(g_clientState.m_charCount, slot);
    EXPECT_EQ(mode.pagedCount, 0);
    EXPECT_EQ(mode.deleteWaitFlag, 0);
    EXPECT_EQ(mode.characters[0].DeleteDate(), 0);
    EXPECT_EQ(mode.characters[1].DeleteDate(), 1700000000 + 3600);
    EXPECT_EQ(mode.characters[slot - 1].MapName(), "abc.rsw");
  }
  const CClientState& s = g_clientState;
  EXPECT_EQ(s.m_normalSlots, 9);
  EXPECT_EQ(s.m_premiumSlots, 10);
  EXPECT_EQ(s.m_billingSlots, 11);
  EXPECT_EQ(s.m_creatableSlotLimit, 12);
  EXPECT_EQ(s.m_usableSlotLimit, 13);
}

TEST_F(LoginOnWindowsTest, PageBeyond68OrOfABadSizeChangesNothing) {
  Feed(login_packets::Variable(0x082D, 29));
  for (int p = 0; p < 22; ++p) Feed(Page(Records({3 * p, 3 * p + 1, 3 * p + 2}, 1 + 3 * p)));
  EXPECT_EQ(mode.pagedCount, 66);
  mode.nextSubState = -1;
  Feed(Page(Records({70, 71, 72}, 500)));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"CHARACTER_INFO Cnt Over 69 / 68"});
  EXPECT_EQ(mode.pagedCount, 66);
  EXPECT_EQ(mode.characters[66].CharId(), 0);
  EXPECT_EQ(mode.nextSubState, -1);

  Feed(WithRecords(0x099D, 4, Records({1}), 3));
  EXPECT_EQ(Boxes().back(), "CHARACTER_INFO size error!! CHARACTER_INFO size : 145");
  EXPECT_EQ(mode.pagedCount, 66);

  // Two more records end the list at 68.
  Feed(Page(Records({66, 67}, 600)));
  EXPECT_EQ(mode.charCount, 68);
  EXPECT_EQ(mode.nextSubState, kLoginStateCharSelect);
}

// The count is unsigned on the wire: 0xFFFFFFFF (and any count past the 23 pages 68 records can need)
// asks for the 23 pages, not for none.
TEST_F(LoginOnWindowsTest, PageRequestsAreBounded) {
  const std::pair<std::int32_t, std::size_t> rows[] = {{2, 2},   {0, 0},        {-5, 23}, {23, 23},
                                                       {24, 23}, {1000000, 23}, {-1, 23}, {2147483647, 23}};
  for (const auto& [count, sent] : rows) {
    connection.sent.clear();
    Bytes b = login_packets::Fixed(0x09A0, 6);
    login_packets::Put32(b, 2, static_cast<std::uint32_t>(count));
    Feed(b);
    EXPECT_EQ(connection.Of(0x09A1).size(), sent) << count;
    EXPECT_EQ(connection.sent.size(), sent);
  }
}

TEST_F(LoginOnWindowsTest, CreationDeletionAndTheirRefusals) {
  Feed(WithRecords(0x0448, 4, Records({0, 2, 5})));
  Bytes created = login_packets::Fixed(0x006D, 147);
  const Bytes record = CharRecord(777, 7, "new.gat");
  std::copy(record.begin(), record.end(), created.begin() + 2);
  // The creation reply answers the creation asked for (the sub-state that sent it): in any other
  // sub-state it adds nothing and changes no state.
  for (const int other : {kLoginStateCharSelect, kLoginStateMakeChar, kLoginStateSendDelete,
                          kLoginStateSendSelect, kLoginStateCharServer}) {
    mode.subState = other;
    mode.nextSubState = -1;
    Feed(created);
    EXPECT_EQ(mode.charCount, 3) << other;
    EXPECT_EQ(mode.nextSubState, -1) << other;
  }
  mode.subState = kLoginStateSendCreate;
  mode.nextSubState = -1;
  Feed(created);
  EXPECT_EQ(mode.charCount, 4);
  EXPECT_EQ(mode.characters[3].CharId(), 777);
  EXPECT_EQ(mode.characters[3].MapName(), "new.rsw");
  EXPECT_EQ(g_clientState.m_newCharRecord.CharId(), 777);
  EXPECT_EQ(mode.nextSubState, kLoginStateCharSelect);

  // The deletion reply answers the deletion asked for (the sub-state that sent it): in any other
  // sub-state it takes nothing off the list and changes no state.
  g_clientState.m_selectedSlot = 2;
  for (const int other : {kLoginStateCharSelect, kLoginStateMakeChar, kLoginStateSendCreate,
                          kLoginStateSendSelect, kLoginStateCharServer}) {
    mode.subState = other;
    mode.nextSubState = -1;
    Feed(login_packets::Fixed(0x006F, 2));
    EXPECT_EQ(Slots(mode), (std::vector<int>{0, 2, 5, 7})) << other;
    EXPECT_EQ(mode.nextSubState, -1) << other;
  }
  mode.subState = kLoginStateSendDelete;
  Feed(login_packets::Fixed(0x006F, 2));
  EXPECT_EQ(Slots(mode), (std::vector<int>{0, 5, 7}));
  EXPECT_EQ(mode.nextSubState, kLoginStateCharSelect);
  EXPECT_EQ(g_clientState.m_charCount, 3);
  EXPECT_EQ(mode.characters[3].CharId(), 0);
  g_clientState.m_selectedSlot = 9;  // no such character: nothing is removed
  Feed(login_packets::Fixed(0x006F, 2));
  EXPECT_EQ(mode.charCount, 3);

  struct Row {
    std::uint16_t id;
    int code;
    int service;
    const char* box;
  } rows[] = {{0x006E, 0, 1, "M10"},   {0x006E, 1, 1, "M298"},   {0x006E, 2, 1, "M1272"},
              {0x006E, 3, 1, "M1355"}, {0x006E, 11, 1, "M1363"}, {0x006E, 12, 1, "M2018"},
              {0x006E, 4, 1, "M11"},   {0x0070, 0, 1, "M301"},   {0x0070, 0, 0, "M303"},
              {0x0070, 1, 1, "M1356"}, {0x0070, 2, 1, "M1928"},  {0x0070, 9, 1, "M12"}};
  for (const Row& r : rows) {
    service.Set(r.service);
    mode_->boxes.clear();
    mode.nextSubState = -1;
    Bytes b = login_packets::Fixed(r.id, 3);
    b[2] = static_cast<std::uint8_t>(r.code);
    Feed(b);
    EXPECT_EQ(Boxes(), std::vector<std::string>{r.box}) << r.id << " " << r.code;
    EXPECT_EQ(mode.nextSubState, kLoginStateCharSelect);
  }
}

TEST_F(LoginOnWindowsTest, DeletionReservationReplies) {
  plat::ScopedFakeWallClock wall;
  wall.SetSeconds(1000);
  Feed(WithRecords(0x0448, 4, Records({0, 1})));
  auto reply = [](std::uint16_t id, std::int32_t charId, std::int32_t code, std::int32_t seconds) {
    Bytes b = login_packets::Fixed(id, id == 0x0828 ? 14 : 10);
    login_packets::Put32(b, 2, static_cast<std::uint32_t>(charId));
    login_packets::Put32(b, 6, static_cast<std::uint32_t>(code));
    if (id == 0x0828) login_packets::Put32(b, 10, static_cast<std::uint32_t>(seconds));
    return b;
  };
  struct Row {
    std::uint16_t id;
    std::int32_t code;
    const char* box;  // "" for none
    int pending;
  } rows[] = {
      {0x0828, 2, "", -1},      {0x0828, 0, "M1816", -1}, {0x0828, 3, "M1817", -1}, {0x0828, 4, "M1818", -1},
      {0x0828, 5, "M1819", -1}, {0x0828, 6, "M2981", -1}, {0x0828, 7, "M3092", -1}, {0x0828, 99, "M1816", -1},
      {0x082A, 0, "M1816", 7},  {0x082A, 2, "M1820", 7},  {0x082A, 3, "M1817", 7},  {0x082A, 4, "M1821", 7},
      {0x082A, 5, "M1822", 7},  {0x082A, 6, "M2369", 7},  {0x082A, 7, "M301", 7},   {0x082A, 8, "M3044", 7},
      {0x082C, 2, "M1817", -1}, {0x082C, 0, "M1816", -1},
  };
  for (const Row& r : rows) {
    mode_->boxes.clear();
    mode.nextSubState = -1;
    Feed(reply(r.id, 150001, r.code, 0));
    const std::vector<std::string> expected =
        r.box[0] ? std::vector<std::string>{r.box} : std::vector<std::string>{};
    EXPECT_EQ(Boxes(), expected) << r.id << " " << r.code;
    EXPECT_EQ(mode.nextSubState, r.pending) << r.id << " " << r.code;
  }

  mode_->boxes.clear();
  Feed(reply(0x0828, 150002, 1, 3600));
  EXPECT_EQ(mode.characters[1].DeleteDate(), 4600);
  EXPECT_EQ(mode.nextSubState, kLoginStateCharSelect);
  Feed(reply(0x082C, 150002, 1, 0));
  EXPECT_EQ(mode.characters[1].DeleteDate(), 0);

  mode.nextSubState = -1;
  Feed(reply(0x082A, 0, 1, 0));  // the deletion waits: no box, no sub-state
  EXPECT_EQ(mode.deleteWaitFlag, 1);
  EXPECT_EQ(mode.nextSubState, -1);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(LoginOnWindowsTest, RenameReplies) {
  Feed(WithRecords(0x0448, 4, Records({0, 1})));
  g_clientState.m_changedNameCharId = 150002;
  std::strcpy(g_clientState.m_changedName, "NewName");

  // 0x08E3 replaces the record of its slot when it is the renamed character.
  Bytes replaced = login_packets::Fixed(0x08E3, 147);
  const Bytes record = CharRecord(150002, 1, "ren.gat", 0, "NewName");
  std::copy(record.begin(), record.end(), replaced.begin() + 2);
  Feed(replaced);
  EXPECT_EQ(mode.characters[1].Name(), "NewName");
  EXPECT_EQ(mode.characters[1].MapName(), "ren.rsw");
  g_clientState.m_changedNameCharId = 150001;
  const Bytes other = CharRecord(150001, 1, "x.gat", 0, "Other");
  std::copy(other.begin(), other.end(), replaced.begin() + 2);
  Feed(replaced);
  EXPECT_EQ(mode.characters[1].Name(), "NewName");

  // 0x028E: yes confirms with 0x028F, no presses 336; result 0 shows message 10.
  g_clientState.m_changedNameCharId = 150002;
  OpenOnly({kSelectCharWnd});
  Bytes check = login_packets::Fixed(0x028E, 4);
  check[2] = 1;
  Feed(check);
  ASSERT_EQ(connection.Of(0x028F).size(), 1u);
  EXPECT_EQ(connection.Of(0x028F)[0][2] | (connection.Of(0x028F)[0][3] << 8), 150002 & 0xFFFF);
  EXPECT_EQ(windows.events, std::vector<std::string>{"yesno M1213 NewName"});
  windows.events.clear();
  mode_->answers = {kIdNo};
  Feed(check);
  EXPECT_EQ(windows.events, (std::vector<std::string>{"yesno M1213 NewName", "send 5 6 336"}));
  windows.events.clear();
  check[2] = 0;
  Feed(check);
  EXPECT_EQ(windows.events, (std::vector<std::string>{"box M10", "send 5 6 336"}));

  struct Row {
    std::uint16_t id;
    int code;
    std::vector<std::string> events;
  } rows[] = {
      {0x0290, 0, {"box M1214", "send 5 6 337"}},
      {0x0290, 1, {"box M1218", "send 5 6 170"}},
      {0x0290, 3, {"box M1215", "send 5 6 336"}},
      {0x0290, 4, {"box M1220", "send 5 6 336"}},
      {0x0290, 10, {"box M2024", "send 5 6 170"}},
      {0x0290, 7, {}},
      {0x08FD, 0, {"box M1214", "send 5 6 337"}},
      {0x08FD, 2, {"box M1219", "send 5 6 170"}},
      {0x08FD, 8, {"box M2028", "send 5 6 336"}},
      {0x08FD, 5, {"box M2022"}},
      {0x08FD, 11, {}},
  };
  for (const Row& r : rows) {
    windows.events.clear();
    Bytes b = login_packets::Fixed(r.id, r.id == 0x0290 ? 4 : 6);
    login_packets::Put16(b, 2, static_cast<std::uint32_t>(r.code));
    Feed(b);
    EXPECT_EQ(windows.events, r.events) << r.id << " " << r.code;
  }
  // The second form closes the rename window when it is open.
  OpenOnly({kChangeNameWnd});
  Bytes b = login_packets::Fixed(0x08FD, 6);
  b[2] = 6;
  Feed(b);
  EXPECT_EQ(windows.events, (std::vector<std::string>{"box M2023", "delete 128"}));
}

TEST_F(LoginOnWindowsTest, FindingRecordsAndTheHighestSlot) {
  Feed(WithRecords(0x0448, 4, Records({4, 0, 9})));
  auto* found = reinterpret_cast<CharacterRecord*>(mode.SendMsg(kLoginMsgFindCharacter, 9));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->CharId(), 150003);
  EXPECT_EQ(mode.SendMsg(kLoginMsgFindCharacter, 5), 0);
  EXPECT_EQ(reinterpret_cast<CharacterRecord*>(mode.SendMsg(kLoginMsgLastCharacter)), &mode.characters[2]);
  EXPECT_EQ(GetHighestSlot(mode.characters), 9);
  EXPECT_EQ(GetHighestSlot(nullptr), 0);
  Feed(login_packets::Variable(0x0448, 4));
  EXPECT_EQ(mode.SendMsg(kLoginMsgLastCharacter), 0);
  EXPECT_EQ(GetHighestSlot(mode.characters), -1);
}

TEST_F(LoginOnWindowsTest, ChosenCharacterGoesToTheClientState) {
  Bytes r = CharRecord(150009, 2, "prt.gat", 0, "Chosen");
  auto put32 = [&r](std::size_t at, std::int32_t v) {
    login_packets::Put32(r, at, static_cast<std::uint32_t>(v));
  };
  auto put16 = [&r](std::size_t at, int v) { login_packets::Put16(r, at, static_cast<std::uint32_t>(v)); };
  put32(4, 1001);  // base experience
  put32(8, 5000);  // zeny
  put32(12, 33);   // job experience
  put32(16, 10);   // job level
  put32(20, 1);    // state words
  put32(24, 2);
  put32(28, 4);
  put32(32, 5);    // karma
  put32(36, -6);   // manner
  put16(40, 48);   // status points
  put32(42, 900);  // hit points
  put32(46, 1000);
  put16(50, 80);  // spell points
  put16(52, 120);
  put16(54, 150);   // walk speed
  put16(56, 4003);  // job
  put16(58, 12);    // hair style
  put16(60, 1201);  // weapon
  put16(62, 55);    // base level
  put16(64, 3);     // skill points
  put16(66, 2201);  // lower headgear
  put16(68, 2101);  // shield
  put16(70, 2202);  // upper headgear
  put16(72, 2203);  // middle headgear
  put16(74, 6);     // hair colour
  put16(76, 0);     // body palette: 0 is taken as 1 for jobs 4001 to 4007
  for (int i = 0; i < 6; ++i) r[102 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(1 + i);
  r[109] = 3;
  put32(132, 480);  // garment
  Feed(WithRecords(0x0448, 4, {CharRecord(1, 0), r}));
  // The shortcut names and skill use levels saved for the selected server come back.
  CClientStateCoreLink stateLink(g_clientState);
  SetClientStateLink(&stateLink);
  g_clientState.m_selectedServerName = "Iris";
  const std::string key = UIWindowMgr::ShortcutItemKey("Iris");
  ASSERT_TRUE(plat::RegistryPort().CreateKey(plat::RegRoot::kLocalMachine, key));
  ASSERT_TRUE(plat::RegSetString(plat::RegRoot::kLocalMachine, key, "SITEM003", "Red Potion"));
  ASSERT_TRUE(plat::RegSetDword(plat::RegRoot::kLocalMachine, key, "S_SKILL_USE_LEVEL003", 7));

  // The job goes through the job change: the skill tree is asked for the record's job.
  CLuaBridge lua;
  lua.Open();
  ASSERT_EQ(luaL_dostring(lua.State(), "function GetInheritJob(job) AskedJob = job return -1 end"), 0);
  g_clientState.m_luaHost = &lua;
  mode.SendMsg(kLoginMsgCopyCharacter, 2);
  g_clientState.m_luaHost = nullptr;
  EXPECT_EQ(lua.GetGlobalNumber("AskedJob"), 4003);
  const CClientState& s = g_clientState;
  EXPECT_EQ(s.m_shortcutNames[3], "Red Potion");
  EXPECT_EQ(g_clientState.GetShortcutUseLevel(3), 7);
  EXPECT_EQ(s.m_selectedSlot, 2);
  EXPECT_EQ(s.m_charId, 150009);
  EXPECT_EQ(s.m_baseExp, 1001);
  EXPECT_EQ(s.m_money, 5000);
  EXPECT_EQ(s.m_jobExp, 33);
  EXPECT_EQ(s.m_jobLevel, 10);
  EXPECT_EQ(s.m_bodyState, 1);
  EXPECT_EQ(s.m_healthState, 2);
  EXPECT_EQ(s.m_effectState, 4u);
  EXPECT_EQ(s.m_statusValue3, 5);
  EXPECT_EQ(s.m_manner, -6);
  EXPECT_EQ(s.m_statusPoints, 48);
  EXPECT_EQ(s.m_hp, 900);
  EXPECT_EQ(s.m_maxHp, 1000);
  EXPECT_EQ(s.m_sp, 80);
  EXPECT_EQ(s.m_maxSp, 120);
  EXPECT_EQ(s.m_walkSpeed, 150);
  EXPECT_EQ(s.m_job, 4003);
  EXPECT_EQ(s.m_lookHead, 12);
  EXPECT_EQ(s.m_lookWeapon, 1201);
  EXPECT_EQ(s.m_baseLevel, 55);
  EXPECT_EQ(s.m_skillPoints, 3);
  EXPECT_EQ(s.m_lookHeadBottom, 2201);
  EXPECT_EQ(s.m_lookShield, 2101);
  EXPECT_EQ(s.m_lookHeadTop, 2202);
  EXPECT_EQ(s.m_lookHeadMid, 2203);
  EXPECT_EQ(s.m_lookHairColor, 6);
  EXPECT_EQ(s.m_lookClothColor, 1);
  EXPECT_EQ((std::vector<int>{s.m_str, s.m_agi, s.m_vit, s.m_int, s.m_dex, s.m_luk}),
            (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(s.m_extraLook, 3);
  EXPECT_EQ(s.m_lookRobe, 480);

  // A slot that holds no character: only the slot and the saved shortcuts.
  g_clientState.m_charId = 0;
  g_clientState.m_shortcutNames[3].clear();
  mode.SendMsg(kLoginMsgCopyCharacter, 6);
  EXPECT_EQ(s.m_selectedSlot, 6);
  EXPECT_EQ(s.m_charId, 0);
  EXPECT_EQ(s.m_shortcutNames[3], "Red Potion");
  SetClientStateLink(nullptr);
}

TEST_F(LoginOnWindowsTest, CharacterMenu) {
  SetUiScreenSize(800, 600);
  g_mouse.SetX(790);
  g_mouse.SetY(10);
  windows.fitSizes[kMenuWnd] = {60, 28};
  EXPECT_FALSE(mode.OpenCharMenu(0, false));
  EXPECT_TRUE(mode.OpenCharMenu(45, false));
  EXPECT_TRUE(mode.OpenCharMenu(47, true));
  EXPECT_EQ(mode.menuKeys, (std::vector<std::int32_t>{45, 47}));
  EXPECT_EQ(windows.With("send 18"), (std::vector<std::string>{"send 18 31 M2163", "send 18 30 0",
                                                               "send 18 31 M2165", "send 18 30 0"}));
  ASSERT_TRUE(IsOpen(kMenuWnd));
  EXPECT_EQ(Mgr().GetWindow(kMenuWnd)->X(), 740);
  EXPECT_EQ(Mgr().GetWindow(kMenuWnd)->Y(), 11);
  g_mouse.SetX(-20);
  g_mouse.SetY(-20);
  EXPECT_TRUE(mode.OpenCharMenu(46, false));
  EXPECT_EQ(mode.menuKeys, std::vector<std::int32_t>{46});
  EXPECT_EQ(Mgr().GetWindow(kMenuWnd)->X(), 1);
  EXPECT_EQ(Mgr().GetWindow(kMenuWnd)->Y(), 1);

  OpenOnly({kSelectCharWnd});
  mode.SendMsg(kLoginMsgMenuChoice, 0);
  mode.SendMsg(kLoginMsgMenuChoice, 5);  // no such entry
  EXPECT_EQ(windows.events, std::vector<std::string>{"send 5 6 418"});
}

}  // namespace
}  // namespace login_test

// The login mode's sub-state entries, its window messages and the care it takes of the password and
// of the texts and map names it is given; the boxes it shows run on the real window manager.
#include <algorithm>
#include <cstring>
#include <string>

#include "LoginFixture.h"
#include "LoginOnWindowsFixture.h"
#include "core/CoreGlobals.h"
#include "core/SetupRegistry.h"
#include "core/SoundMgr.h"
#include "game/TarvoSystemMgr.h"
#include "login/LoginMode.h"
#include "res/ActRes.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/ResourceCache.h"
#include "res/SprRes.h"
#include "res/SpriteHalvingSwitches.h"
#include "state/GuildInfo.h"
#include "support/platform/RecordingSoundPort.h"
#include "writers/GameDataBuilder.h"
#include "writers/SpriteWriters.h"

namespace login_test {
namespace {

std::int64_t Text(const char* text) {
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(text));
}

bool AllZero(const char* field, std::size_t size) {
  return std::all_of(field, field + size, [](char c) { return c == 0; });
}

TEST_F(LoginOnWindowsTest, TextsAreCopiedWithABoundAndThePasswordFieldZeroFilledFirst) {
  const std::string longText(300, 'x');
  mode.SendMsg(kLoginMsgAccount, Text(longText.c_str()));
  EXPECT_EQ(std::string(mode.account), std::string(63, 'x'));
  mode.SendMsg(kLoginMsgSetRequestText, Text(longText.c_str()));
  EXPECT_EQ(std::string(mode.requestText), std::string(127, 'x'));
  mode.SendMsg(kLoginMsgSetMakeCharText, Text(longText.c_str()));
  EXPECT_EQ(std::string(mode.makeCharText), std::string(63, 'x'));
  mode.SendMsg(kLoginMsgPassword, Text("a-long-password"));
  mode.SendMsg(kLoginMsgPassword, Text("ab"));
  EXPECT_EQ(std::string(mode.password), "ab");
  EXPECT_TRUE(AllZero(mode.password + 2, sizeof mode.password - 2)) << "no tail of the earlier password";
}

TEST_F(LoginOnWindowsTest, LeavingTheAccountServerSubStateWipesThePassword) {
  std::strcpy(CommandLineAccount.password, "cmdline");
  mode.SendMsg(kLoginMsgPassword, Text("secret"));
  mode.EnterSubState(kLoginStateAccountServer);  // no address: the connect fails, back to the login window
  EXPECT_EQ(Boxes(), std::vector<std::string>{"M1"});
  EXPECT_EQ(mode.nextSubState, kLoginStateLogin);
  EXPECT_EQ(std::string(mode.password), "secret");
  mode.EnterSubState(kLoginStateLogin);
  EXPECT_TRUE(AllZero(mode.password, sizeof mode.password));
  EXPECT_TRUE(AllZero(CommandLineAccount.password, sizeof CommandLineAccount.password));
}

TEST_F(LoginOnWindowsTest, SubStatesWithoutAnEntryOnlyCloseTheWindows) {
  for (int state : {14, 19, 24}) {
    ASSERT_NE(Mgr().MakeWindow(kLoginWnd), nullptr);
    mode.EnterSubState(state);
    EXPECT_EQ(OpenWindows(), std::vector<int>{}) << state;
    EXPECT_TRUE(Boxes().empty()) << state;
    EXPECT_TRUE(connection.sent.empty());
  }
}

TEST_F(LoginOnWindowsTest, CharacterServerStartsAFreshPartyBookingList) {
  CPartyBookingList& booking = g_clientState.m_partyBookingList;
  booking.LastIndex = 7;
  booking.RegistrationWindowOpen = 1;
  mode.EnterSubState(kLoginStateCharServer);  // no address: the connect fails, the list is reset first
  EXPECT_EQ(booking.LastIndex, -1);
  EXPECT_EQ(booking.RegistrationWindowOpen, 0u);
}

// The boxes empty, no mail open, box 0 shown; the mail count and the list flag keep their values (the
// list window clears the flag itself whenever it opens).
TEST_F(LoginOnWindowsTest, TheCharacterSelectionEmptiesTheMailBoxes) {
  g_tarvoSystemMgr.m_boxes[1][42].title = "old";
  g_tarvoSystemMgr.m_readingMailId = 42;
  g_tarvoSystemMgr.m_currentBoxType = 2;
  g_tarvoSystemMgr.m_listFlag = 1;
  g_tarvoSystemMgr.m_mailCount = 9;
  mode.EnterSubState(kLoginStateCharSelect);
  for (const CTarvoSystemMgr::Box& box : g_tarvoSystemMgr.m_boxes) EXPECT_TRUE(box.empty());
  EXPECT_EQ(g_tarvoSystemMgr.m_readingMailId, 0u);
  EXPECT_EQ(g_tarvoSystemMgr.m_currentBoxType, 0);
  EXPECT_EQ(g_tarvoSystemMgr.m_listFlag, 1);
  EXPECT_EQ(g_tarvoSystemMgr.m_mailCount, 9);
  g_tarvoSystemMgr.m_listFlag = 0;
  g_tarvoSystemMgr.m_mailCount = 0;
}

TEST_F(LoginOnWindowsTest, ANewLoginForgetsTheLastSessionsGuildAndCashShop) {
  // The game mode hands the player back to the login flow: the guild and the cash-shop lists of the
  // session before must not follow into the next one (an empty cash shop is what makes the game mode
  // ask the server for the new one).
  ScopedValue<int> first(FirstLoginSubState, kLoginStateLogin);
  ScopedValue<bool> firstEntry(FirstMapEntryAfterLogin);
  g_guildInfo.m_guildId = 7;
  g_guildInfo.m_guildName = "Old guild";
  InventoryItem item;
  item.index = -1;
  item.itemId = "501";
  item.count = 1;
  for (int tab : {0, 8}) g_clientState.AddCashShopItem(tab, item);
  mode.OnInit("");
  EXPECT_EQ(g_guildInfo.m_guildId, 0);
  EXPECT_EQ(g_guildInfo.m_guildName, "");
  EXPECT_TRUE(g_clientState.AreMiscListsEmpty());
  g_guildInfo.Reset();
  g_clientState.ClearCashShopTabs();
}

TEST_F(LoginOnWindowsTest, ANewLoginForgetsTheQuestsAndActorDelaysOfTheSessionBefore) {
  // The quest list packet of the next character only updates the quests it names: the list that the
  // game mode hands back must be empty, or the quests of the character before show in its quest window.
  ScopedValue<int> first(FirstLoginSubState, kLoginStateLogin);
  ScopedValue<bool> firstEntry(FirstMapEntryAfterLogin);
  g_clientState.UpdateQuestState(QuestRecord(7001, 1));
  g_clientState.UpdateQuestState(QuestRecord(7002, 0));
  // The actor delays of the session before (one per actor id that got one) go with its actors.
  g_clientState.SetActorDelay(110001, 300);
  mode.OnInit("");
  EXPECT_TRUE(g_clientState.m_questList.empty());
  EXPECT_EQ(g_clientState.GetActorDelayValue(110001), -1);
  g_guildInfo.Reset();
}

TEST_F(LoginOnWindowsTest, TheLoginStartKeepsTheInterfaceSpritesLoaded) {
  // The shadow loads as the sprite detail says; the cursors and the damage digits at full size even
  // at the lowest detail. All six stay locked for the run.
  ScopedValue<int> first(FirstLoginSubState, kLoginStateLogin);
  ScopedValue<bool> firstEntry(FirstMapEntryAfterLogin);
  fixtures::SprFileDesc spr;
  spr.paletteImages.resize(1);
  spr.paletteImages[0].width = 8;
  spr.paletteImages[0].height = 6;
  spr.paletteImages[0].indexes.assign(48, 1);
  fixtures::ActFileDesc act;
  act.actions.resize(1, std::vector<fixtures::ActFrameDesc>(1));
  const std::string digits = "\xC0\xCC\xC6\xD1\xC6\xAE\\\xBC\xFD\xC0\xDA";  // the damage digits
  fixtures::GameDataBuilder data;
  for (const std::string& name : {std::string("shadow"), std::string("cursors"), digits}) {
    const fixtures::Bytes a = fixtures::WriteAct(act), s = fixtures::WriteSpr(spr);
    data.DataFile("sprite\\" + name + ".act", std::string(a.begin(), a.end()));
    data.DataFile("sprite\\" + name + ".spr", std::string(s.begin(), s.end()));
  }
  ASSERT_TRUE(GetFileStore().AddArchiveFile(std::make_unique<CMemBufferFile>(data.BuildArchive())));
  ScopedSpriteHalving lowestDetail(SpriteHalvingSwitches::FromSpriteMode(0));

  mode.OnInit("");
  const struct {
    std::string name;
    bool halved;
  } rows[] = {{"shadow", true}, {"cursors", false}, {digits, false}};
  for (const auto& row : rows) {
    const auto* s = dynamic_cast<const CSprRes*>(GetResourceCache().GetResByString(row.name + ".spr"));
    ASSERT_NE(s, nullptr) << row.name;
    EXPECT_GE(s->GetLockCount(), 1) << row.name;
    ASSERT_EQ(s->images[0].size(), 1u);
    EXPECT_EQ(s->images[0][0].widthHalved, row.halved ? 1 : 0) << row.name;
    const auto* a = dynamic_cast<const CActRes*>(GetResourceCache().GetResByString(row.name + ".act"));
    ASSERT_NE(a, nullptr) << row.name;
    EXPECT_GE(a->GetLockCount(), 1) << row.name;
  }
  g_guildInfo.Reset();
}

TEST_F(LoginOnWindowsTest, TheCharacterSelectionResetsTheSessionValuesAndKeepsTheRest) {
  // The player's saved switches and the character server's blocked list stay; the ammunition, the
  // appearance overrides, the store search and the mail being written are the session's and go.
  CClientState& s = g_clientState;
  ScopedValue<std::int32_t> noTrade(s.m_isNoTrade, 1), aura(s.m_isAuraOn, 0), window(s.m_isWindowMode, 1);
  ScopedValue<std::int32_t> ammo(s.m_equippedAmmoIndex, 5), page(s.m_storeSearchPage, 3);
  ScopedValue<std::int32_t> override0(s.m_appearanceOverrides[0], 4011);
  ScopedValue<std::int16_t> money(s.m_mailMoney, 100);
  InventoryItem attached;
  attached.index = 9;
  attached.itemId = "501";
  attached.count = 2;
  s.m_mailAttachments[0] = attached;

  Bytes blocked = login_packets::Variable(0x020D, 4 + 24);
  login_packets::Put32(blocked, 4, 150001);
  login_packets::PutText(blocked, 8, "2027-01-01");
  Feed(login_packets::Concat(
      {blocked, login_packets::WithRecords(0x0448, 4, {login_packets::CharRecord(150001, 0)})}));
  mode.Frame();
  ASSERT_EQ(mode.subState, kLoginStateCharSelect);

  EXPECT_EQ(s.m_isNoTrade, 1);
  EXPECT_EQ(s.m_isAuraOn, 0);
  EXPECT_EQ(s.m_isWindowMode, 1);
  ASSERT_EQ(s.m_blockedCharCount, 1);
  EXPECT_EQ(s.m_blockedChars[0].charId, 150001);
  EXPECT_EQ(s.m_equippedAmmoIndex, 0);
  EXPECT_EQ(s.m_storeSearchPage, 0);
  EXPECT_EQ(s.m_appearanceOverrides[0], -1);
  EXPECT_EQ(s.m_mailAttachments[0].count, 0);
  EXPECT_EQ(s.m_mailMoney, 0);
  EXPECT_EQ(s.GetInventoryItemByIndex(9).count, 2);
  s.m_mailAttachments[0] = InventoryItem();
  s.ClearInventoryAndEquipment();
}

TEST_F(LoginOnWindowsTest, TheCharacterSelectionForgetsTheCompanionsCartAndMemorialDungeon) {
  // The character before had a pet, a homunculus, a mercenary and a cart and waited for a memorial
  // dungeon; the next one brings its own (or none): no companion id, value or window, no cart, and no
  // memorial window reopening at its map entry. The player's AI switch stays.
  CClientState& s = g_clientState;
  ScopedValue<std::int32_t> homunAi(s.onHoUserAI, 1);
  s.m_petId = 7001;
  s.m_petJob = 1002;
  std::strcpy(s.m_petName, "Poporing");
  s.m_petFullness = 12;
  s.m_homunId = 7002;
  std::strcpy(s.m_homunName, "Lif");
  s.m_homunValues.present = 1;
  s.m_homunValues.hp = 50;
  s.m_mercId = 7003;
  s.m_mercValues.present = 1;
  s.m_mercValues.command.kind = 7004;
  s.m_mercValues.jobId = 6017;
  s.m_companionId = 7005;
  s.m_memorialName = "Sealed Shrine";
  s.m_memorialState = 1;
  s.m_memorialQueuePosition = 3;
  s.m_memorialTime1 = 600;
  Mgr().memorialReopen = true;
  s.m_cartState = 1;
  s.m_cartItemCount = 12;
  s.m_cartItemLimit = 100;
  s.m_cartWeight = 340;
  s.m_cartWeightLimit = 8000;
  InventoryItem carted;
  carted.index = 3;
  carted.itemId = "512";
  carted.count = 4;
  s.m_cart.push_back(carted);

  Feed(login_packets::WithRecords(0x0448, 4, {login_packets::CharRecord(150001, 0)}));
  mode.Frame();
  ASSERT_EQ(mode.subState, kLoginStateCharSelect);

  for (std::int32_t id : {s.m_petId, s.m_homunId, s.m_mercId, s.m_companionId}) EXPECT_EQ(id, -1);
  EXPECT_FALSE(s.IsMyPet(7001));
  EXPECT_EQ(s.m_petJob, -1);
  EXPECT_STREQ(s.m_petName, "");
  EXPECT_EQ(s.m_petFullness, 100);
  EXPECT_STREQ(s.m_homunName, "");
  EXPECT_EQ(s.m_homunValues.present, 0);
  EXPECT_EQ(s.m_homunValues.hp, 0);
  EXPECT_EQ(s.m_mercValues.present, 0);
  EXPECT_EQ(s.m_mercValues.command.kind, 0);
  EXPECT_EQ(s.m_mercValues.jobId, -1);
  EXPECT_EQ(s.onHoUserAI, 1);
  EXPECT_EQ(s.m_memorialName, "");
  EXPECT_EQ(s.m_memorialState, -1);
  EXPECT_EQ(s.m_memorialQueuePosition, -1);
  EXPECT_EQ(s.m_memorialTime1, 0u);
  EXPECT_FALSE(Mgr().memorialReopen);
  EXPECT_EQ(s.m_cartState, 0);
  for (std::int32_t v : {s.m_cartItemCount, s.m_cartItemLimit, s.m_cartWeight, s.m_cartWeightLimit})
    EXPECT_EQ(v, 0);
  EXPECT_TRUE(s.m_cart.empty());
}

TEST_F(LoginOnWindowsTest, ButtonsAndListAnswers) {
  mode.subState = kLoginStateServerChoice;
  mode.SendMsg(kLoginMsgButton, kLoginButtonBack);  // only in the character selection
  EXPECT_EQ(mode.nextSubState, -1);
  EXPECT_EQ(connection.disconnects, 0);
  mode.subState = kLoginStateCharSelect;
  mode.SendMsg(kLoginMsgButton, kLoginButtonBack);
  EXPECT_EQ(mode.nextSubState, kLoginStateServerChoice);
  EXPECT_EQ(connection.disconnects, 1);
  const struct {
    int message, value, state;
  } cases[] = {{kLoginMsgButton, kLoginButtonMakeChar, kLoginStateMakeChar},
               {kLoginMsgButton, kLoginButtonSelect, kLoginStateSendSelect},
               {kLoginMsgButton, kLoginButtonDelete, kLoginStateSendDelete},
               // The character windows send the button's number as the message itself.
               {kLoginButtonSelect, 0, kLoginStateSendSelect},
               {kLoginButtonDelete, 0, kLoginStateSendDelete},
               {kLoginButtonCharSelect, 0, kLoginStateCharSelect},
               {kLoginMsgConnect, 0, kLoginStateAccountServer},
               {kLoginMsgMakeChar, 0, kLoginStateSendCreate},
               {kLoginMsgGoTo, kLoginStateReplayOpen, kLoginStateReplayOpen}};
  for (const auto& c : cases) {
    mode.nextSubState = -1;
    mode.SendMsg(c.message, c.value);
    EXPECT_EQ(mode.nextSubState, c.state) << c.message << " " << c.value;
  }
  // Map states: -1 keeps them all and goes nowhere; an index keeps only that entry.
  mode.mapStates = {{0, "a.gat"}, {2, "b.gat"}};
  mode.nextSubState = -1;
  mode.SendMsg(kLoginMsgChooseMapState, -1);
  EXPECT_EQ(mode.mapStates.size(), 2u);
  mode.SendMsg(kLoginMsgChooseMapState, 1);
  ASSERT_EQ(mode.mapStates.size(), 1u);
  EXPECT_EQ(mode.mapStates[0].index, 2);
  EXPECT_EQ(mode.nextSubState, kLoginStateSendMapState);
}

TEST_F(LoginOnWindowsTest, MapTextsThatCannotNameAWorldFileAreRefused) {
  const struct {
    const char* text;
    bool taken;
  } cases[] = {{"prontera.gat", true}, {"a.gat", true},     {"abcd", false},       {"../x.gat", false},
               {"a/b.gat", false},     {"a\\b.gat", false}, {"a\x01z.gat", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    mode_->boxes.clear();
    mode.nextSubState = -1;
    std::memset(g_clientState.m_currentMapName, 0, sizeof g_clientState.m_currentMapName);
    Bytes handOver = login_packets::Fixed(0x0071, 28);
    login_packets::PutText(handOver, 6, c.text);
    handOver[22] = 127;
    handOver[25] = 1;
    login_packets::Put16(handOver, 26, 40000);
    Feed(handOver);
    if (c.taken) {
      EXPECT_TRUE(Boxes().empty());
      EXPECT_EQ(mode.nextSubState, kLoginStateMapServer);
      EXPECT_EQ(std::string(g_clientState.m_currentMapName) + ".gat", c.text);
      EXPECT_STREQ(g_clientState.m_mapServerAddress.ip, "127.0.0.1");
      EXPECT_EQ(g_clientState.m_mapServerAddress.port, 40000);
    } else {
      EXPECT_EQ(Boxes(), std::vector<std::string>{"M9"});
      EXPECT_EQ(mode.nextSubState, kLoginStateLogin);
      EXPECT_STREQ(g_clientState.m_currentMapName, "");
    }
  }
}

TEST_F(LoginOnWindowsTest, MapStateLists) {
  Bytes none = login_packets::Variable(0x0840, 44);
  login_packets::Put32(none, 4, 1);
  login_packets::Put32(none, 24, 2);
  Feed(none);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"M1811"});
  EXPECT_EQ(mode.nextSubState, kLoginStateCharSelect);
  mode_->boxes.clear();
  Feed(login_packets::Variable(0x0840, 25));
  EXPECT_EQ(Boxes(), std::vector<std::string>{"mismatch MapState size(size = 20)"});
}

TEST_F(LoginOnWindowsTest, TheLoginMusicFollowsTheSoundManagersSwitchAndVolume) {
  // Back at the character selection the login music starts only while the music switch is on and the
  // music volume above 0, as the sound manager holds them (a chat command may have changed the volume
  // after the options were read).
  ScopedValue<int> first(FirstLoginSubState, kLoginStateLogin);
  ScopedValue<bool> firstEntry(FirstMapEntryAfterLogin);
  ScopedValue<std::int32_t> soundMode(g_setupRegistry.soundMode, 1);
  ScopedValue<int> savedVolume(g_clientState.m_bgmVolume);
  plat::ScopedSoundRecorder port;
  CSoundMgr sound;
  ASSERT_TRUE(sound.Startup());
  SetSoundMgr(&sound);
  const std::string loginMusic = g_clientState.GetMapBgmName("login");
  const struct {
    const char* what;
    int musicOn, volume, savedVolume;
    bool plays;
  } cases[] = {
      {"on", 1, 100, 100, true},
      {"switched off in the game", 0, 100, 100, false},
      {"volume 0", 1, 0, 0, false},
      {"volume raised by a command after a saved 0", 1, 80, 0, true},
  };
  for (const auto& c : cases) {
    sound.SetMusicOn(c.musicOn);
    sound.SetStreamVolume(c.volume);
    sound.SetBgmVolume(c.volume);
    savedVolume.Set(c.savedVolume);
    sound.PlayBgm("bgm\\game.mp3", 0);
    mode.OnInit("");
    EXPECT_EQ(sound.GetBgmName(), c.plays ? loginMusic : std::string()) << c.what;
  }
  SetSoundMgr(nullptr);
  g_guildInfo.Reset();
}

}  // namespace
}  // namespace login_test

// The actor appearance packets through the game mode's connection: every layout carries the same actor
// and must give the same record field by field; new and known actors, the class a job makes, names,
// pet accessories, playback, tracking; and the flags word's aura effects (ApplyActorFlags).
#include <algorithm>
#include <string>

#include "actor/Npc.h"
#include "actor/Pc.h"
#include "core/CoreGlobals.h"
#include "game/packets/ActorPacketsTest.h"
#include "res/FileStore.h"
#include "res/MemFile.h"
#include "res/QPakWriter.h"
#include "state/ClientState.h"
#include "support/res/ScopedEmptyResources.h"
#include "writers/SpriteWriters.h"

namespace {

constexpr std::uint32_t kId = 0x01020304;
constexpr std::uint32_t kSecondId = 0x0A0B0C0D;
constexpr std::uint32_t kTick = 5000000;

// Where a layout keeps each field (-1: it has none), as the server sends it. Widths: 2 unless the
// field says otherwise.
struct AppearLayout {
  int id, length;
  bool variable, walking, spawn;
  int type, actor, second, speed, body, health, option, optionWidth, job, hair, weapon, weaponWidth, hg1,
      tick, shield, hg2, hg3, hairPalette, bodyPalette, headDir, robe, guild, emblem, honour, flags,
      flagsWidth, pk, sex, place, xSize, ySize, state, level, font;
};

// clang-format off
constexpr AppearLayout kLayouts[] = {
  // id     len var  walk  spawn type act 2nd spd bdy hlt opt w  job hair wpn w  hg1 tick shd hg2 hg3 hpal bpal hdir robe gld emb hon flg w  pk sex place xs ys stt lvl font
  {0x007B, 60, false, true, false, -1, 2, -1, 6, 8, 10, 12, 2, 14, 16, 18, 2, 20, 22, 26, 28, 30, 32, 34, 36, -1, 38, 42, 44, 46, 2, 48, 49, 50, -1, -1, -1, 58, -1},
  {0x01DA, 60, false, true, false, -1, 2, -1, 6, 8, 10, 12, 2, 14, 16, 18, 4, 22, 24, -1, 28, 30, 32, 34, 36, -1, 38, 42, 44, 46, 2, 48, 49, 50, -1, -1, -1, 58, -1},
  {0x022C, 65, false, true, false, 2, 3, -1, 7, 9, 11, 13, 4, 17, 19, 21, 4, 25, 27, -1, 31, 33, 35, 37, 39, -1, 41, 45, 47, 49, 4, 53, 54, 55, -1, -1, -1, 63, -1},
  {0x0856, 71, true, true, false, 4, 5, -1, 9, 11, 13, 15, 4, 19, 21, 23, 4, 27, 29, -1, 33, 35, 37, 39, 41, 43, 45, 49, 51, 53, 4, 57, 58, 59, -1, -1, -1, 67, 69},
  {0x09DB, 84, true, true, false, 4, 5, 9, 13, 15, 17, 19, 4, 23, 25, 27, 4, 31, 33, -1, 37, 39, 41, 43, 45, 47, 49, 53, 55, 57, 4, 61, 62, 63, -1, -1, -1, 71, 73},
  {0x0078, 55, false, false, false, 2, 3, -1, 7, 9, 11, 13, 2, 15, 17, 19, 2, 21, -1, 23, 25, 27, 29, 31, 33, -1, 35, 39, 41, 43, 2, 45, 46, 47, 50, 51, 52, 53, -1},
  {0x01D8, 54, false, false, false, -1, 2, -1, 6, 8, 10, 12, 2, 14, 16, 18, 4, 22, -1, -1, 24, 26, 28, 30, 32, -1, 34, 38, 40, 42, 2, 44, 45, 46, 49, 50, 51, 52, -1},
  {0x022A, 58, false, false, false, -1, 2, -1, 6, 8, 10, 12, 4, 16, 18, 20, 4, 24, -1, -1, 26, 28, 30, 32, 34, -1, 36, 40, 42, 44, 4, 48, 49, 50, 53, 54, 55, 56, -1},
  {0x02EE, 60, false, false, false, -1, 2, -1, 6, 8, 10, 12, 4, 16, 18, 20, 4, 24, -1, -1, 26, 28, 30, 32, 34, -1, 36, 40, 42, 44, 4, 48, 49, 50, 53, 54, 55, 56, 58},
  {0x0857, 65, true, false, false, 4, 5, -1, 9, 11, 13, 15, 4, 19, 21, 23, 4, 27, -1, -1, 29, 31, 33, 35, 37, 39, 41, 45, 47, 49, 4, 53, 54, 55, 58, 59, 60, 61, 63},
  {0x09DD, 78, true, false, false, 4, 5, 9, 13, 15, 17, 19, 4, 23, 25, 27, 4, 31, -1, -1, 33, 35, 37, 39, 41, 43, 45, 49, 51, 53, 4, 57, 58, 59, 62, 63, 64, 65, 67},
  {0x007C, 44, false, false, false, 2, 3, -1, 7, 9, 11, 13, 2, 21, 15, 17, 2, 19, -1, 23, 25, 27, 29, 31, 33, -1, -1, -1, -1, -1, 2, 35, 36, 37, 40, 41, -1, 42, -1},
  {0x0079, 53, false, false, true, -1, 2, -1, 6, 8, 10, 12, 2, 14, 16, 18, 2, 20, -1, 22, 24, 26, 28, 30, 32, -1, 34, 38, 40, 42, 2, 44, 45, 46, 49, 50, -1, 51, -1},
  {0x01D9, 53, false, false, true, -1, 2, -1, 6, 8, 10, 12, 2, 14, 16, 18, 4, 22, -1, -1, 24, 26, 28, 30, 32, -1, 34, 38, 40, 42, 2, 44, 45, 46, 49, 50, -1, 51, -1},
  {0x022B, 57, false, false, true, -1, 2, -1, 6, 8, 10, 12, 4, 16, 18, 20, 4, 24, -1, -1, 26, 28, 30, 32, 34, -1, 36, 40, 42, 44, 4, 48, 49, 50, 53, 54, -1, 55, -1},
  {0x02ED, 59, false, false, true, -1, 2, -1, 6, 8, 10, 12, 4, 16, 18, 20, 4, 24, -1, -1, 26, 28, 30, 32, 34, -1, 36, 40, 42, 44, 4, 48, 49, 50, 53, 54, -1, 55, 57},
  {0x0858, 64, true, false, true, 4, 5, -1, 9, 11, 13, 15, 4, 19, 21, 23, 4, 27, -1, -1, 29, 31, 33, 35, 37, 39, 41, 45, 47, 49, 4, 53, 54, 55, 58, 59, -1, 60, 62},
  {0x09DC, 77, true, false, true, 4, 5, 9, 13, 15, 17, 19, 4, 23, 25, 27, 4, 31, -1, -1, 33, 35, 37, 39, 41, 43, 45, 49, 51, 53, 4, 57, 58, 59, 62, 63, -1, 64, 66},
};
// clang-format on

// The actor every layout carries: job 1002 (a monster), type byte 5 where there is one.
Bytes LayoutPacket(const AppearLayout& l, int length = 0) {
  // Built whole, then cut to a shorter length when one is asked for.
  Bytes p = ActorPacketsTest::Make(l.id, std::max(length, l.length), l.variable);
  auto put = ActorPacketsTest::Put;
  put(p, l.type, 1, 5);
  put(p, l.actor, 4, kId);
  put(p, l.second, 4, kSecondId);
  put(p, l.speed, 2, 150);
  put(p, l.body, 2, 1);
  put(p, l.health, 2, 2);
  put(p, l.option, l.optionWidth, 0x10);
  put(p, l.job, 2, 1002);
  put(p, l.hair, 2, 5);
  put(p, l.weapon, l.weaponWidth, l.weaponWidth == 4 ? 0x00030002 : 2);
  put(p, l.hg1, 2, 11);
  put(p, l.tick, 4, kTick);
  put(p, l.shield, 2, 14);
  put(p, l.hg2, 2, 12);
  put(p, l.hg3, 2, 13);
  put(p, l.hairPalette, 2, 3);
  put(p, l.bodyPalette, 2, 4);
  put(p, l.headDir, 2, 1);
  put(p, l.robe, 2, 9);
  put(p, l.guild, 4, 7);
  put(p, l.emblem, 2, 2);
  put(p, l.honour, 2, 6);
  put(p, l.flags, l.flagsWidth, 0);
  put(p, l.pk, 1, 1);
  put(p, l.sex, 1, 1);
  if (l.walking)
    ActorPacketsTest::PutMove(p, l.place, 100, 120, 103, 121, 8, 8);
  else
    ActorPacketsTest::PutPosition(p, l.place, 100, 120, 2);
  put(p, l.xSize, 1, 2);
  put(p, l.ySize, 1, 3);
  put(p, l.state, 1, 2);
  put(p, l.level, 2, 55);
  put(p, l.font, 2, 8);
  if (length > 0 && length < l.length) {
    p.resize(static_cast<std::size_t>(length));
    if (l.variable) support::PutU16(p, 2, static_cast<std::uint16_t>(length));
  }
  return p;
}

using ActorAppearTest = ActorPacketsTest;

TEST_F(ActorAppearTest, EveryLayoutGivesTheSameRecordFieldByField) {
  StartOnGrid();
  for (const AppearLayout& l : kLayouts) {
    SCOPED_TRACE(testing::Message() << std::hex << l.id);
    mode->m_world->ClearObjects();
    mode->actorMessages.clear();
    FeedAndPass(LayoutPacket(l));
    CGameActor* actor = Actor(kId);
    ASSERT_NE(actor, nullptr);
    EXPECT_NE(dynamic_cast<CNpc*>(actor), nullptr) << "job 1002 makes a non-player actor";
    EXPECT_EQ(actor->m_level, 55);
    if (l.font >= 0) {
      EXPECT_EQ(actor->m_balloonStyle, 8);
    }
    const std::int32_t weapon = l.weaponWidth == 4 ? 0x00030002 : 2;
    const int typeShield = l.type >= 0 && l.shield < 0 && !l.walking ? 2 : 0;  // the emblem version
    if (l.walking) {
      const auto sent = mode->ActorMessages(l.id == 0x007B ? 6 : 122);
      ASSERT_EQ(sent.size(), 1u);
      const ActorMoveAppearRecord& r = sent[0].walk;
      EXPECT_EQ(static_cast<std::uint32_t>(r.actorId), kId);
      EXPECT_EQ(r.job, 1002);
      EXPECT_EQ(r.sex, 0) << "a non-player actor";
      EXPECT_EQ(static_cast<std::uint32_t>(r.startTick), kTick);
      EXPECT_EQ(r.startX, 100);
      EXPECT_EQ(r.startY, 120);
      EXPECT_EQ(r.startSubX, 8);
      EXPECT_EQ(r.startSubY, 8);
      EXPECT_EQ(r.destX, 103);
      EXPECT_EQ(r.destY, 121);
      EXPECT_EQ(r.speed, 150);
      EXPECT_EQ(r.kind, 5);
      EXPECT_EQ(r.weapon, weapon);
      EXPECT_EQ(r.headBottom, 11);
      EXPECT_EQ(r.bodyState, 1);
      EXPECT_EQ(r.healthState, 2);
      EXPECT_EQ(r.option, 0x10);
      EXPECT_EQ(r.pickTag, 1);
      EXPECT_EQ(r.shield, l.shield >= 0 ? 14 : 0);
      EXPECT_EQ(r.headTop, 12);
      EXPECT_EQ(r.headMid, 13);
      EXPECT_EQ(r.appearType, 3);
      EXPECT_EQ(r.bodyPalette, 4);
      EXPECT_EQ(r.spare, 1);
      EXPECT_EQ(r.guildId, 7);
      EXPECT_EQ(r.emblemVersion, 2);
      EXPECT_EQ(r.markValue, 6);
      EXPECT_EQ(r.garment, l.robe >= 0 ? 9 : 0);
      EXPECT_EQ(static_cast<std::uint32_t>(r.ownerValue), l.second >= 0 ? kSecondId : 0u);
    } else {
      const auto sent = mode->ActorMessages(4);
      ASSERT_EQ(sent.size(), 1u);
      const ActorStandRecord& r = sent[0].stand;
      EXPECT_EQ(static_cast<std::uint32_t>(r.actorId), kId);
      EXPECT_EQ(r.job, 1002);
      EXPECT_EQ(r.sex, 0);
      EXPECT_EQ(r.cellX, 100);
      EXPECT_EQ(r.cellY, 120);
      EXPECT_EQ(r.direction, 2);
      EXPECT_EQ(r.speed, 150);
      EXPECT_EQ(r.areaX, 2);
      EXPECT_EQ(r.areaY, 3);
      EXPECT_EQ(r.kind, 5);
      EXPECT_EQ(r.weapon, weapon);
      EXPECT_EQ(r.headBottom, 11);
      EXPECT_EQ(r.stance, l.state >= 0 ? 2 : 0) << "spawn layouts stand";
      EXPECT_EQ(r.bodyState, 1);
      EXPECT_EQ(r.healthState, 2);
      EXPECT_EQ(r.option, 0x10);
      EXPECT_EQ(r.pickTag, 1);
      EXPECT_EQ(r.shield, l.shield >= 0 ? 14 : typeShield);
      EXPECT_EQ(r.headTop, 12);
      EXPECT_EQ(r.headMid, 13);
      EXPECT_EQ(r.appearType, 3);
      EXPECT_EQ(r.bodyPalette, 4);
      EXPECT_EQ(r.headDir, 1);
      EXPECT_EQ(r.guildId, l.guild >= 0 ? 7 : 0);
      EXPECT_EQ(r.emblemVersion, l.emblem >= 0 ? 2 : 0);
      EXPECT_EQ(r.markValue, l.honour >= 0 ? 6 : 0);
      EXPECT_EQ(r.garment, l.robe >= 0 ? 9 : 0);
      EXPECT_EQ(static_cast<std::uint32_t>(r.ownerValue), l.second >= 0 ? kSecondId : 0u);
    }
  }
}

TEST_F(ActorAppearTest, ShortPacketsReadWithALongerLayoutBringNoStaleValues) {
  StartOnGrid();
  // A long 0x0856 first fills the packet buffer with a level, a font and a name.
  Bytes full = LayoutPacket(kLayouts[3], 80);
  GamePacketsTest::PutText(full, 71, "Stale");
  FeedAndPass(full);
  ASSERT_EQ(mode->m_actorNames[kId], "Stale");
  mode->m_world->ClearObjects();
  mode->m_actorNames.clear();
  // 0x02EC: 67 bytes, read with 0x0856's layout: the level (67) and the font (69) lie past its end.
  Bytes shortOne = LayoutPacket(kLayouts[3], 67);
  support::PutU16(shortOne, 0, 0x02EC);
  support::PutU16(shortOne, 2, 0x0505);  // no length field in this id: whatever is there stays
  FeedAndPass(shortOne);
  CGameActor* actor = Actor(kId);
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(actor->m_level, 0);
  EXPECT_EQ(actor->m_balloonStyle, 0);
  EXPECT_EQ(mode->m_actorNames.count(kId), 0u);
}

TEST_F(ActorAppearTest, NewAndKnownActorsAndTheirClass) {
  StartOnGrid();
  const std::uint32_t before = g_clientState.GetTicksSinceStamp();
  // 0x01DA for an unknown id, job 1002: a non-player actor, message 122 with sex 0, the clock set.
  Bytes appear = LayoutPacket(kLayouts[1]);
  ActorPacketsTest::Put(appear, 49, 1, 1);
  FeedAndPass(appear);
  CGameActor* first = Actor(kId);
  ASSERT_NE(dynamic_cast<CNpc*>(first), nullptr);
  ASSERT_EQ(mode->ActorMessages(122).size(), 1u);
  EXPECT_EQ(mode->ActorMessages(122)[0].walk.sex, 0);
  EXPECT_NE(g_clientState.GetTicksSinceStamp(), before) << "the server clock follows the packet's tick";
  // The same packet again: 123 to the same object, nothing new listed.
  FeedAndPass(appear);
  ASSERT_EQ(mode->ActorMessages(123).size(), 1u);
  EXPECT_EQ(mode->ActorMessages(123)[0].actor, first);
  EXPECT_EQ(mode->m_world->Actors().size(), 1u);

  struct SexCase {
    int job, sex, expected;
  };
  const SexCase sexes[] = {{19, 0, 1}, {20, 1, 0}, {4020, 0, 1}, {4105, 1, 0}, {7, 1, 1}, {7, 0, 0}};
  for (const SexCase& c : sexes) {
    SCOPED_TRACE(c.job);
    EXPECT_EQ(CGameMode::FixSexForJob(c.job, c.sex), c.expected);
  }
  // The class: by the non-player job test.
  struct ClassCase {
    int job;
    bool npc;
  };
  const ClassCase classes[] = {{44, false},   {45, true},     {999, true},   {1000, false},  {1001, true},
                               {3998, true},  {3999, false},  {4001, false}, {20020, false}, {20021, true},
                               {31999, true}, {32000, false}, {6001, true}};
  for (const ClassCase& c : classes) {
    SCOPED_TRACE(c.job);
    EXPECT_EQ(CGameMode::IsNonPlayerJob(c.job), c.npc);
  }
}

TEST_F(ActorAppearTest, PlayerCharactersFromTheTypedLayouts) {
  StartOnGrid();
  // 0x0858 of a new player (type 0, job 7): message 121 with argument 2, a CPc.
  Bytes spawn = LayoutPacket(kLayouts[16]);
  ActorPacketsTest::Put(spawn, 4, 1, 0);
  ActorPacketsTest::Put(spawn, 19, 2, 7);
  FeedAndPass(spawn);
  ASSERT_EQ(mode->ActorMessages(121).size(), 1u);
  EXPECT_EQ(mode->ActorMessages(121)[0].a2, 2);
  EXPECT_NE(dynamic_cast<CPc*>(Actor(kId)), nullptr);
  EXPECT_EQ(mode->ActorMessages(121)[0].stand.shield, 0) << "type 0: no emblem version in the shield";
  // 0x0857 of another new player: 121 with argument 0.
  Bytes stand = LayoutPacket(kLayouts[9]);
  ActorPacketsTest::Put(stand, 4, 1, 0);
  ActorPacketsTest::Put(stand, 5, 4, 77);
  ActorPacketsTest::Put(stand, 19, 2, 7);
  FeedAndPass(stand);
  ASSERT_EQ(mode->ActorMessages(121).size(), 2u);
  EXPECT_EQ(mode->ActorMessages(121)[1].a2, 0);
  // 0x0858 with type 5: message 4 with argument 1 and sex 0.
  Bytes monster = LayoutPacket(kLayouts[16]);
  ActorPacketsTest::Put(monster, 5, 4, 78);
  FeedAndPass(monster);
  ASSERT_EQ(mode->ActorMessages(4).size(), 1u);
  EXPECT_EQ(mode->ActorMessages(4)[0].a2, 1);
  EXPECT_EQ(mode->ActorMessages(4)[0].stand.sex, 0);
  // A player character of an untyped layout gets the robe messages; a non-player actor the older ones.
  Bytes old = LayoutPacket(kLayouts[7]);  // 0x022A
  ActorPacketsTest::Put(old, 2, 4, 79);
  FeedAndPass(old);
  EXPECT_EQ(mode->ActorMessages(4).size(), 2u) << "job 1002 from 0x022A: initialised as a non-player actor";
  EXPECT_EQ(Actor(79)->m_actorId, 79u);
}

TEST_F(ActorAppearTest, NamesPetAccessoriesPlaybackAndTracking) {
  StartOnGrid();
  // 0x0857 type 0 of exactly 65 bytes: no name; of 70: the five bytes after 65.
  Bytes bare = LayoutPacket(kLayouts[9]);
  ActorPacketsTest::Put(bare, 4, 1, 0);
  FeedAndPass(bare);
  EXPECT_EQ(mode->m_actorNames.count(kId), 0u);
  mode->m_world->ClearObjects();
  Bytes named = LayoutPacket(kLayouts[9], 70);
  ActorPacketsTest::Put(named, 4, 1, 0);
  GamePacketsTest::PutText(named, 65, "Maren");
  FeedAndPass(named);
  EXPECT_EQ(mode->m_actorNames[kId], "Maren");
  // Names end at the first zero, at most 24 bytes.
  Bytes longName = LayoutPacket(kLayouts[10], 78 + 40);
  GamePacketsTest::PutText(longName, 78, std::string(40, 'x'));
  ActorPacketsTest::Put(longName, 5, 4, 90);
  FeedAndPass(longName);
  EXPECT_EQ(mode->m_actorNames[90], std::string(24, 'x'));
  // 0x09DC replaces a name, 0x0858 keeps it.
  Bytes replace = LayoutPacket(kLayouts[17], 77 + 4);
  GamePacketsTest::PutText(replace, 77, "Tova");
  FeedAndPass(replace);
  EXPECT_EQ(mode->m_actorNames[kId], "Tova");
  Bytes keep = LayoutPacket(kLayouts[16], 64 + 4);
  GamePacketsTest::PutText(keep, 64, "Nope");
  FeedAndPass(keep);
  EXPECT_EQ(mode->m_actorNames[kId], "Tova");

  // The own pet (hair style 100) with headgear 1 = 500: remembered, its action file loaded.
  ScopedEmptyResources resources;
  const std::string accessoryAct = AddPetAccessoryAct(500);
  g_clientState.m_petId = 4242;
  Bytes pet = LayoutPacket(kLayouts[1]);
  ActorPacketsTest::Put(pet, 2, 4, 4242);
  ActorPacketsTest::Put(pet, 16, 2, 100);
  ActorPacketsTest::Put(pet, 38, 4, 0);  // a pet of no guild
  FeedAndPass(pet);                      // in view first
  ActorPacketsTest::Put(pet, 22, 2, 500);
  FeedAndPass(pet);
  EXPECT_EQ(g_clientState.m_petAccessory, 500);
  ASSERT_NE(Actor(4242), nullptr);
  ASSERT_NE(Actor(4242)->GetActName(), nullptr);
  EXPECT_EQ(std::string(Actor(4242)->GetActName()), "sprite\\" + accessoryAct);
  ActorPacketsTest::Put(pet, 22, 2, 0);
  FeedAndPass(pet);
  EXPECT_EQ(g_clientState.m_petAccessory, 0) << "0 remembered, nothing loaded";

  // 0x09DB of exactly 84 bytes during playback: nothing at all; outside playback: the actor, no name.
  struct PlayingReplay : LoopReplay {
    using LoopReplay::LoopReplay;
    bool IsPlayingBack() override { return true; }
  };
  Bytes recorded = LayoutPacket(kLayouts[4]);
  ActorPacketsTest::Put(recorded, 5, 4, 5151);
  {
    PlayingReplay replay(connection);
    mode->actorMessages.clear();
    FeedAndPass(recorded);
    EXPECT_TRUE(mode->actorMessages.empty());
    EXPECT_EQ(Actor(5151), nullptr);
  }
  FeedAndPass(recorded);
  EXPECT_NE(Actor(5151), nullptr);
  EXPECT_EQ(mode->m_actorNames.count(5151), 0u);

  // A tracked actor's markers move to the destination of a walking entry (not for 0x007B).
  mode->m_partyMemberMap[5151] = {1, 1, 0xFF};
  mode->m_actorStateMapA[5151] = {2, 2, 0xEE};
  Actor(5151)->SetTracked(1);
  FeedAndPass(recorded);
  EXPECT_EQ(mode->m_partyMemberMap[5151].x, 103);
  EXPECT_EQ(mode->m_partyMemberMap[5151].y, 121);
  EXPECT_EQ(mode->m_actorStateMapA[5151].x, 103);
  Bytes oldest = LayoutPacket(kLayouts[0]);
  ActorPacketsTest::Put(oldest, 2, 4, 5151);
  PutMove(oldest, 50, 100, 120, 110, 111, 8, 8);
  FeedAndPass(oldest);
  EXPECT_EQ(mode->m_partyMemberMap[5151].x, 103) << "0x007B moves no marker";
  // A new actor listed in a marker table is tracked.
  mode->m_partyMemberMap[6161] = {};
  Bytes tracked = LayoutPacket(kLayouts[1]);
  ActorPacketsTest::Put(tracked, 2, 4, 6161);
  FeedAndPass(tracked);
  EXPECT_EQ(Actor(6161)->m_isTracked, 1u);
}

// ---- The flags word ----

class ActorFlagsTest : public ActorPacketsTest {
 protected:
  // A player character (job 7) or a monster standing in view through 0x0857, option and flags set.
  CGameActor* Appear(std::uint32_t id, bool player, std::uint32_t option, std::uint32_t flags) {
    Bytes p = LayoutPacket(kLayouts[9]);
    Put(p, 4, 1, player ? 0 : 5);
    Put(p, 5, 4, id);
    Put(p, 19, 2, player ? 7 : 1002);
    Put(p, 15, 4, option);
    Put(p, 49, 4, flags);
    FeedAndPass(p);
    return Actor(id);
  }
  std::vector<std::string> Started() const {
    std::vector<std::string> ids;
    for (const std::string& e : log.events)
      if (e.rfind("effect ", 0) == 0) ids.push_back(e.substr(7));
    return ids;
  }
  std::vector<std::int64_t> Stopped() const {
    std::vector<std::int64_t> ids;
    for (const LoggedActorMsg& m : mode->actorMessages)
      if (m.message == 109) ids.push_back(m.a1);
    return ids;
  }
};

TEST_F(ActorFlagsTest, PlayerAurasStartAndHidingRemovesThem) {
  StartOnGrid();
  CGameActor* pc = Appear(300, true, 0, 0x1009);
  ASSERT_NE(pc, nullptr);
  const std::vector<std::string> started = Started();
  for (const char* e : {"166", "166 msg 44 65535", "203", "418", "544"})
    EXPECT_NE(std::find(started.begin(), started.end(), e), started.end()) << e;
  EXPECT_TRUE(Stopped().empty());
  // Again with the flags: nothing starts twice.
  log.events.clear();
  Appear(300, true, 0, 0x1009);
  EXPECT_TRUE(Started().empty());

  log.events.clear();
  mode->actorMessages.clear();
  Appear(300, true, 0x2, 0x1009);  // hiding bit 1
  EXPECT_TRUE(Started().empty());
  EXPECT_EQ(Stopped(), (std::vector<std::int64_t>{203, 254, 418, 586}));
}

TEST_F(ActorFlagsTest, MonsterAurasEndIntoTheirFollowUps) {
  StartOnGrid();
  CGameActor* monster = Appear(400, false, 0, 0x2);  // bit 1: 420
  ASSERT_NE(monster, nullptr);
  EXPECT_TRUE(monster->HasEffect(420));
  log.events.clear();
  mode->actorMessages.clear();
  Appear(400, false, 0, 0);
  EXPECT_FALSE(monster->HasEffect(420));
  EXPECT_EQ(Stopped(), (std::vector<std::int64_t>{420}));
  const std::vector<std::string> started = Started();
  EXPECT_NE(std::find(started.begin(), started.end(), "540"), started.end());
  // A hidden monster: 203, 254 and 418 removed, nothing started.
  log.events.clear();
  mode->actorMessages.clear();
  Appear(400, false, 0x4, 0x2);
  EXPECT_EQ(Stopped(), (std::vector<std::int64_t>{203, 254, 418}));
  EXPECT_TRUE(Started().empty());
  // Bit 5: held, greyed and tinted.
  CGameActor* held = Appear(401, false, 0, 0x20);
  EXPECT_EQ(held->m_isGreyed, 1);
  EXPECT_EQ(held->m_isHeld, 1);
  EXPECT_EQ(held->m_color & 0x00FFFFFFu, 0x00404040u);
}

}  // namespace

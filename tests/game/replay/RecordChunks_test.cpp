// The game mode's snapshot chunks as a recording writes them, read back by the readers a playback
// starts with: the status list with the time left, the actors in sight as appearance packets (walking
// 0x09DB, standing or sitting 0x09DD), the ground items with the count of their shown name, the skill
// objects and the world-click lock.
#include "game/handlers/ActorLayouts.h"
#include "game/replay/ReplayRecordTest.h"

namespace {

using RecordChunksTest = ReplayRecordTest;

std::uint16_t IdOf(const Bytes& p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

TEST_F(RecordChunksTest, TheStatusListIsWrittenWithTheTimeLeft) {
  TestGameMode& m = StartOnGrid();
  const std::uint32_t now = clock.NowMs();
  m.m_playerStatuses = {
      {5, now + 10000, {7, 12000, 9000}},  // 10 s left
      {6, 999999, {0, 2000, 0}},           // no end: listed, not shown
      {8, 0, {0, 0, 0}},                   // no end either
      {9, now - 50, {0, 4000, 100}},       // passed: none left
  };
  const std::vector<std::uint8_t> chunk = m.BuildStatusSnapshot();
  log.events.clear();
  EXPECT_EQ(m.RestoreCooldownSnapshot(chunk), static_cast<int>(chunk.size()));
  ASSERT_EQ(m.m_replayCooldowns.size(), 4u);
  const std::uint32_t left[] = {10000, 999999, 0, 0};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(m.m_replayCooldowns[i].id, m.m_playerStatuses[i].id) << i;
    EXPECT_EQ(m.m_replayCooldowns[i].a, left[i]) << i;
    EXPECT_EQ(m.m_replayCooldowns[i].b, m.m_playerStatuses[i].values[1]) << i;
  }
  EXPECT_EQ(log.With("cooldown 6 "), std::vector<std::string>{}) << "999999 is listed, not shown";
  EXPECT_EQ(log.With("cooldown 5 "), (std::vector<std::string>{"cooldown 5 12000 1000 3000"}));
}

TEST_F(RecordChunksTest, ActorsAreWrittenAsTheAppearancePacketsOfTheirState) {
  TestGameMode& m = StartOnGrid();
  // A monster walking from (10, 10) to (16, 10).
  Bytes walk = Make(0x09DB, 84 + 6, true);
  Put(walk, 4, 1, 5);
  Put(walk, 5, 4, 3001);
  Put(walk, 13, 2, 150);
  Put(walk, 23, 2, 1002);
  PutMove(walk, 63, 10, 10, 16, 10, 8, 8);
  Put(walk, 71, 2, 33);
  PutText(walk, 84, "Poring");
  FeedAndPass(walk);
  // A player character standing on (25, 26), then sitting down.
  Bytes stand = Make(0x09DD, 78 + 4, true);
  Put(stand, 4, 1, 0);
  Put(stand, 5, 4, 3002);
  Put(stand, 13, 2, 200);
  Put(stand, 23, 2, 7);
  Put(stand, 25, 2, 4);
  Put(stand, 31, 2, 2220);
  PutPosition(stand, 59, 25, 26, 0);
  Put(stand, 65, 2, 55);
  PutText(stand, 78, "Aria");
  FeedAndPass(stand);
  CGameActor* walker = Actor(3001);
  CGameActor* sitter = Actor(3002);
  ASSERT_NE(walker, nullptr);
  ASSERT_NE(sitter, nullptr);
  ASSERT_EQ(walker->m_state, kActorWalking);
  sitter->m_state = kActorSitting;
  // The sitting one casts for 4.5 s (a gauge over it) and keeps a shop.
  sitter->SendMsg(nullptr, 82, 4500, 0, 0, 0);
  Bytes shop = Make(0x0131, 86, false);
  Put(shop, 2, 4, 3002);
  PutText(shop, 6, "Cheap potions");
  FeedAndPass(shop);

  const std::vector<std::uint8_t> chunk = m.BuildActorSnapshot();
  m.storedPackets.clear();
  EXPECT_EQ(m.RestorePacketSnapshot(chunk), static_cast<int>(chunk.size()));
  ASSERT_EQ(m.storedPackets.size(), 4u);
  const Bytes& walked = m.storedPackets[0];
  const Bytes& sat = m.storedPackets[1];
  EXPECT_EQ(m.storedPackets[2], shop) << "the shop's sign";
  EXPECT_EQ(m.storedPackets[3], (Bytes{0xF0, 0x02, 0, 0, 0, 0, 4, 0, 0, 0})) << "the gauge, in whole seconds";
  ASSERT_EQ(IdOf(walked), 0x09DB);
  ASSERT_EQ(IdOf(sat), 0x09DD);
  EXPECT_EQ(walked.size(), 84u + 6u);
  EXPECT_EQ(sat.size(), 78u + 4u);
  EXPECT_EQ(sat[64], 2) << "sitting";

  AppearExtras extras;
  const WalkingActorInfo w = ReadWalkingActorInfo(
      *FindWalkingLayout(0x09DB), PacketView(walked.data(), static_cast<int>(walked.size())), extras);
  EXPECT_EQ(extras.type, 5);
  EXPECT_EQ(extras.level, 33);
  EXPECT_EQ(extras.name, "Poring");
  EXPECT_EQ(w.actorId, 3001);
  EXPECT_EQ(w.job, 1002);
  EXPECT_EQ(w.speed, 150);
  EXPECT_EQ(std::make_pair(w.x1, w.y1), std::make_pair(16, 10)) << "the walk's destination";
  EXPECT_GE(w.x0, 10);
  EXPECT_LE(w.x0, 16);
  EXPECT_EQ(w.y0, 10);

  const StandingActorInfo s = ReadStandingActorInfo(
      *FindStandingLayout(0x09DD), PacketView(sat.data(), static_cast<int>(sat.size())), extras);
  EXPECT_EQ(extras.type, 0);
  EXPECT_EQ(extras.level, 55);
  EXPECT_EQ(extras.name, "Aria");
  EXPECT_EQ(s.actorId, 3002);
  EXPECT_EQ(s.job, 7);
  EXPECT_EQ(s.speed, 200);
  EXPECT_EQ(s.hairStyle, 4);
  EXPECT_EQ(std::make_pair(s.x, s.y), std::make_pair(25, 26));
  EXPECT_EQ(s.actionState, 2);

  // A dead actor stands as 1, any other state as 0.
  sitter->m_state = kActorDead;
  EXPECT_EQ(m.BuildActorSnapshotPacket(*sitter, 0x09DD)[64], 1);
  sitter->m_state = 0;
  EXPECT_EQ(m.BuildActorSnapshotPacket(*sitter, 0x09DD)[64], 0);
}

TEST_F(RecordChunksTest, GroundItemsSkillObjectsAndTheLockAreReadBackAsTheyCame) {
  LoadLoopTexts({{183, "%s %d ea"}});
  TestGameMode& m = StartOnGrid();
  Bytes item = Make(0x009D, 17, false);
  Put(item, 2, 4, 4001);
  Put(item, 6, 2, 512);
  Put(item, 8, 1, 1);
  Put(item, 9, 2, 14);
  Put(item, 11, 2, 15);
  Put(item, 13, 2, 12);
  Put(item, 15, 1, 3);
  Put(item, 16, 1, 9);
  FeedAndPass(item);
  Bytes skill = Make(0x011F, 16, false);
  Put(skill, 2, 4, 702);
  Put(skill, 6, 4, 3001);
  Put(skill, 10, 2, 21);
  Put(skill, 12, 2, 22);
  Put(skill, 14, 1, 126);
  Put(skill, 15, 1, 1);
  FeedAndPass(skill);
  ASSERT_EQ(m.m_world->GroundItems().size(), 1u);
  ASSERT_EQ(m.m_world->SkillObjects().size(), 1u);

  m.storedPackets.clear();
  const std::vector<std::uint8_t> items = m.BuildGroundItemSnapshot();
  EXPECT_EQ(m.RestoreGroundItemSnapshot(items), static_cast<int>(items.size()));
  const std::vector<std::uint8_t> skills = m.BuildSkillObjectSnapshot();
  EXPECT_EQ(m.RestoreSkillObjectSnapshot(skills), static_cast<int>(skills.size()));
  ASSERT_EQ(m.storedPackets.size(), 2u);
  EXPECT_EQ(m.storedPackets[0], item) << "a ground item of 12 is written as 12";
  EXPECT_EQ(m.storedPackets[1], skill);

  m.m_worldClickLock = 3;
  const std::vector<std::uint8_t> lock = m.BuildDeathSnapshot();
  m.m_worldClickLock = 0;
  m.RestoreDeathFlagsSnapshot(lock);
  EXPECT_EQ(m.m_worldClickLock, 3);
  EXPECT_EQ(m.SkipSnapshotChunk(m.BuildEmptySnapshot()), 12);
}

}  // namespace
